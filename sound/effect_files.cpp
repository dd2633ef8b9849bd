/*
 * Renders each effect in kEffects order and writes it as a WAV file named by EffectName. The first
 * failure stops the run, and files already written stay.
 */
#include "sound/effect_files.h"

#include <string>
#include <system_error>

#include "sound/effects.h"
#include "sound/wav.h"

namespace quibo {

int WriteEffectFiles(const std::filesystem::path& folder, std::ostream& out, std::ostream& errors) {
    std::error_code error;
    // The error_code form reports a failure without throwing, and a folder that already exists is
    // not an error.
    std::filesystem::create_directories(folder, error);
    if (error) {
        errors << "cannot make the folder " << folder.string() << ": " << error.message() << '\n';
        return 1;
    }
    for (Effect effect : kEffects) {
        const std::filesystem::path file = folder / (std::string(EffectName(effect)) + ".wav");
        if (!WriteWav(file, RenderEffect(effect))) {
            errors << "cannot write " << file.string() << '\n';
            return 1;
        }
        out << file.string() << '\n';
    }
    return 0;
}

}  // namespace quibo
