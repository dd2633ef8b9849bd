// What drawing the game screen costs: a whole frame at 1x and 2.5x, the whole
// cabinet with its button panel (goal at 2.5x: under 4 ms), the partial
// repaint of a typical tick (one card of a slide opening further), and
// lighting the panel's buttons by probing the machine's keys.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "core/machine.h"
#include "ui/panel_painter.h"
#include "ui/panel_table.h"
#include "ui/screen_painter.h"

namespace quibo {
namespace {

// A dealt hand on the table, as the window shows it while holding.
Screen DealtTable() {
    Screen screen = CreateScreen();
    const int cards[] = {4, 31, 44, 14, 20};
    for (int p = 1; p <= 5; ++p) {
        SetVisible(screen, CardElem(cards[p - 1]), true);
        SetLeft(screen, CardElem(cards[p - 1]), 2200 * p - 1750);
    }
    SetVisible(screen, HoldElem(2), true);
    SetVisible(screen, HoldElem(3), true);
    SetVisible(screen, Elem::holdcard, true);
    SetCaption(screen, Elem::LabelM, "990");
    SetCaption(screen, Elem::LabelN, "10");
    return screen;
}

void Paint(QImage& image, const Screen& screen, const QRectF& area) {
    QPainter painter(&image);
    PaintScreen(painter, screen, ScreenFit{image.width() / double{kCanvasPixelsWide}, {}}, area, 1);
}

void BM_FullFrame(benchmark::State& state) {
    const double scale = state.range(0) / 10.0;
    const Screen screen = DealtTable();
    QImage image(QSize(kCanvasPixelsWide * scale, kCanvasPixelsHigh * scale), QImage::Format_RGB32);
    for (auto _ : state)
        Paint(image, screen, QRectF(0, 0, kCanvasPixelsWide, kCanvasPixelsHigh));
}
BENCHMARK(BM_FullFrame)->Arg(10)->Arg(25)->Unit(benchmark::kMillisecond);

void BM_CabinetFrame(benchmark::State& state) {
    const double scale = state.range(0) / 10.0;
    Machine m;
    m.screen = DealtTable();
    const PanelLook look = PanelLookOf(m, {});
    QImage image(QSize(kCanvasPixelsWide * scale, kCabinetPixelsHigh * scale),
                 QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        const ScreenFit fit = FitCabinet(image.size());
        PaintScreen(painter, m.screen, fit, QRectF(0, 0, kCanvasPixelsWide, kCanvasPixelsHigh), 1);
        PaintPanel(painter, PanelArea(fit), look);
    }
}
BENCHMARK(BM_CabinetFrame)->Arg(10)->Arg(25)->Unit(benchmark::kMillisecond);

// Done once for every change of the screen: while holding, where a press of
// Enter would draw (the costliest probe: the fill runs on a copy).
void BM_PanelLook(benchmark::State& state) {
    Machine m;
    m.screen = DealtTable();
    m.state.keyCount = 12;
    m.state.handPhase = 1;
    m.state.stake = 10;
    m.state.credit = 990;
    const int cards[] = {4, 31, 44, 14, 20};
    for (int p = 1; p <= 5; ++p)
        Card(m.state, p) = cards[p - 1];
    for (auto _ : state)
        benchmark::DoNotOptimize(PanelLookOf(m, {}));
}
BENCHMARK(BM_PanelLook)->Unit(benchmark::kMicrosecond);

void BM_SlideTickRepaint(benchmark::State& state) {
    const double scale = state.range(0) / 10.0;
    Screen screen = DealtTable();
    QImage image(QSize(kCanvasPixelsWide * scale, kCanvasPixelsHigh * scale), QImage::Format_RGB32);
    ScreenDamage damage;
    damage.Collect(screen);
    int step = 0;
    for (auto _ : state) {
        // Position 5 opening: widths 350 .. 2100 about its centre.
        step = step % 6 + 1;
        SetWidth(screen, CardElem(20), 350 * step);
        SetLeft(screen, CardElem(20), 10300 - 175 * step);
        for (const QRect& part : damage.Collect(screen))
            Paint(image, screen, part);
    }
}
BENCHMARK(BM_SlideTickRepaint)->Arg(10)->Arg(25)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quibo

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
