// A started machine for the window tests: a platform that shows nothing and
// answers No, and a save folder of its own so that no test writes elsewhere.
#pragma once

#include <QTemporaryDir>

#include "core/machine.h"
#include "storage/start_up.h"

namespace quibo {

class QuietPlatform : public Platform {
public:
    double SecondsSinceMidnight() override { return 0; }
    void ReseedFromTimeOfDay() override {}
    double NextFraction() override { return 0.5; }
    int ShowMessage(std::string_view, std::string_view, MessageButtons) override {
        return kAnswerNo;
    }
    void EndProgram() override {}
};

struct TestMachine {
    TestMachine() {
        machine.platform = &platform;
        machine.saveFolder = folder.path().toStdString();
        RunStartUp(machine);
    }

    QTemporaryDir folder;
    QuietPlatform platform;
    Machine machine;
};

}  // namespace quibo
