// SPDX-License-Identifier: GPL-3.0-or-later
// Where GRVTuner's start goes: each step on its own, in the order the start
// takes them, then the real program's launch to mapped against a bare window.
// Run it on X with a window manager, from a Release build:
//   tests/support/on-x-server.sh build/bench/tuner/bench_tuner_start
// The steps in one process share what the first of them loaded (fonts, the
// style, plugins); BM_ColdStart times main's steps in a new process each time,
// as a player's start pays them.

#include "catalogue/catalogue_binding.h"
#include "catalogue/options_file.h"
#include "GRVTuner1.h"
#include "pages/configuration_page.h"
#include "pages/keyboard_page.h"
#include "pages/link_label.h"
#include "pages/misc_page.h"
#include "pages/page_builder.h"
#include "pages/page_context.h"
#include "pages/sound_configuration_page.h"
#include "pages/video_configuration_page.h"
#include "presets/graphics_presets.h"
#include "system/system_tuning.h"

#include "desktop/linux_services.h"
#include "services/error_handler.h"
#include "widgets/game_install_chooser.h"
#include "widgets/lazy_page_stack.h"
#include "widgets/screen_reader_support.h"
#include "widgets/svg_images.h"

#include "launch_to_mapped.h"
#include "start_sandbox.h"

#include <benchmark/benchmark.h>
#include <cstring>
#include <map>
#include <memory>
#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

StartSandbox* sandbox = nullptr;

namespace tuner {

// Reaches the steps the window's constructor and FormCreate take in turn.
struct TunerStartSteps {
    static void buildNavigation(frmGRV& window) { window.buildNavigation(); }
    // A page as its first choice makes it: built, its options bound, wired,
    // and shown.
    static void makePage(frmGRV& window, int row) { window.Notebook1->showPage(row); }
    // A page's widgets alone, its options not bound.
    static QWidget* buildPage(frmGRV& window, int page) {
        QWidget* pages = window.Notebook1;
        switch (page) {
        case 0:
            return new ConfigurationPage(pages);
        case 1:
            return window.makeSystemPage();
        case 2:
            return new VideoConfigurationPage(
                window.pageContext(), window.runPresetWindow_, [] {},
                *window.configuration_->Label59, pages);
        case 3:
            return new SoundConfigurationPage(window.pageContext(), pages);
        case 4:
            return new KeyboardPage(
                window.pageContext(), [] { return QString(); }, pages);
        default:
            return new MiscPage(pages);
        }
    }
    static void readSystem(frmGRV& window) { window.systemTuning_->readSystemSettings(); }
    // The presets group as the General tab makes it, in a tab of its own.
    static void buildPresets(frmGRV& window, QWidget& tab) {
        QVBoxLayout* layout = nullptr;
        QWidget* page = pages::makePage(&tab, &layout);
        QLabel* caption = nullptr;
        QGridLayout* grid =
            pages::addGroup(layout, QStringLiteral(" Graphics presets "), page, &caption);
        auto* presets = new GraphicsPresets(
            window.services_, window.gate_, window.saveView_, window.runPresetWindow_, [] {},
            *window.configuration_->Label59, window);
        presets->build(grid, page, *caption);
        presets->start();
    }
};

} // namespace tuner

using tuner::frmGRV;
using tuner::TunerStartSteps;

namespace {

// A window and its services, made before the step is timed. A step that
// needs a new window each time runs a fixed number of times: making the
// window costs more than most steps.
struct Built {
    LinuxServices services;
    std::unique_ptr<frmGRV> window = std::make_unique<frmGRV>(services);
};

void BM_ApplicationAndFonts(benchmark::State& state) {
    const QString bare = QStringLiteral(GRV_BARE_WINDOW);
    for (auto _ : state) {
        const auto took = LaunchToMapped::runToEnd(bare, {QStringLiteral("--no-window")});
        if (!took) {
            state.SkipWithError("the bare application failed");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(*took).count());
    }
}
BENCHMARK(BM_ApplicationAndFonts)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ServicesAndInstallCheck(benchmark::State& state) {
    for (auto _ : state) {
        LinuxServices services;
        askForGameInstallAtStart(services, runInstallChooserModally);
    }
}
BENCHMARK(BM_ServicesAndInstallCheck)->Unit(benchmark::kMillisecond);

// The whole constructor: navigation, the first and last pages, the bar under
// them; the values are held until the other pages are made.
void BM_WindowConstructed(benchmark::State& state) {
    LinuxServices services;
    for (auto _ : state)
        frmGRV window(services);
}
BENCHMARK(BM_WindowConstructed)->Unit(benchmark::kMillisecond);

void BM_Navigation(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Built built;
        state.ResumeTiming();
        TunerStartSteps::buildNavigation(*built.window);
        state.PauseTiming();
        built.window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Navigation)->Iterations(50)->Unit(benchmark::kMillisecond);

// Each page's widgets (the video page with its presets group); the first and
// last are built by the constructor, the others when first chosen.
void BM_BuildPage(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Built built;
        state.ResumeTiming();
        benchmark::DoNotOptimize(TunerStartSteps::buildPage(*built.window, int(state.range(0))));
        state.PauseTiming();
        built.window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildPage)
    ->ArgName("page")
    ->DenseRange(0, 5)
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);

// A second presets group: it follows the controls of the video page, made first.
void BM_PresetsGroup(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Built built;
        TunerStartSteps::makePage(*built.window, 2);
        QWidget tab;
        state.ResumeTiming();
        TunerStartSteps::buildPresets(*built.window, tab);
        state.PauseTiming();
        built.window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PresetsGroup)->Iterations(50)->Unit(benchmark::kMillisecond);

// What the start pays for the catalogue: every value held, no control.
void BM_HoldCatalogue(benchmark::State& state) {
    QWidget form;
    for (auto _ : state)
        delete new CatalogueBinding(form, CatalogueBinding::Controls::Later);
}
BENCHMARK(BM_HoldCatalogue)->Unit(benchmark::kMicrosecond);

// The first choice of a page with options, after the start: built, bound to
// the values held for it, wired (the video page also starts its presets).
void BM_MakePage(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Built built;
        built.window->FormCreate();
        state.ResumeTiming();
        TunerStartSteps::makePage(*built.window, int(state.range(0)));
        state.PauseTiming();
        built.window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_MakePage)
    ->ArgName("page")
    ->DenseRange(2, 4)
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);

void BM_ReadOptions(benchmark::State& state) {
    Built built;
    for (auto _ : state)
        loadOptions(sandbox->gameFolder(), *built.window, [] {});
}
BENCHMARK(BM_ReadOptions)->Unit(benchmark::kMicrosecond);

void BM_SystemPageReads(benchmark::State& state) {
    Built built;
    TunerStartSteps::buildPage(*built.window, 1);
    for (auto _ : state)
        TunerStartSteps::readSystem(*built.window);
}
BENCHMARK(BM_SystemPageReads)->Unit(benchmark::kMicrosecond);

// FormCreate whole: the folder and options.ini, read into the held values.
void BM_FormCreate(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Built built;
        state.ResumeTiming();
        built.window->FormCreate();
        state.PauseTiming();
        built.window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FormCreate)->Iterations(50)->Unit(benchmark::kMillisecond);

// Every drawing the window renders while it is made or first shown, each
// from a new icon, as a new program has no image cached.
void BM_Icons(benchmark::State& state) {
    struct Drawing {
        const char* resource;
        int size;
    };
    const Drawing drawings[] = {
        {":/tuner/icons/grvtuner.svg", 64},       {":/tuner/icons/nav_configuration.svg", 44},
        {":/tuner/icons/nav_system.svg", 44},     {":/tuner/icons/nav_video.svg", 44},
        {":/tuner/icons/nav_sound.svg", 44},      {":/tuner/icons/nav_keyboard.svg", 44},
        {":/tuner/icons/nav_misc.svg", 44},       {":/tuner/icons/folder.svg", 16},
        {":/tuner/icons/help.svg", 16},           {":/tuner/icons/info.svg", 32},
        {":/tuner/icons/system/note.svg", 24},    {":/tuner/icons/system/info.svg", 24},
        {":/tuner/icons/system/program.svg", 16}, {":/tuner/icons/system/document.svg", 16},
        {":/tuner/icons/system/delete.svg", 16}};
    for (auto _ : state) {
        for (const Drawing& drawing : drawings)
            benchmark::DoNotOptimize(svgIcon(QString::fromLatin1(drawing.resource))
                                         .pixmap(QSize(drawing.size, drawing.size)));
    }
}
BENCHMARK(BM_Icons)->Unit(benchmark::kMillisecond);

// From show() until the server exposes the window: polish, layout, the
// window's icon, the first paint.
void BM_FirstShow(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Built built;
        built.window->FormCreate();
        state.ResumeTiming();
        built.window->show();
        if (!QTest::qWaitForWindowExposed(built.window.get())) {
            state.SkipWithError("the window was not exposed");
            break;
        }
        state.PauseTiming();
        built.window.reset();
        state.ResumeTiming();
    }
}
// The same for the bare window, made before it is timed.
void BM_FirstShowBareWindow(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto bare = std::make_unique<QWidget>();
        bare->setFixedSize(542, 395);
        auto* layout = new QVBoxLayout(bare.get());
        layout->addWidget(new QLabel(QStringLiteral("Gravenmoor folder :"), bare.get()));
        layout->addWidget(new QPushButton(QStringLiteral("Exit"), bare.get()));
        state.ResumeTiming();
        bare->show();
        if (!QTest::qWaitForWindowExposed(bare.get())) {
            state.SkipWithError("the window was not exposed");
            break;
        }
        state.PauseTiming();
        bare.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstShowBareWindow)->Iterations(20)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_FirstShow)->Iterations(20)->Unit(benchmark::kMillisecond);

// The steps of a start as --cold-start prints them. "widgets" makes a label
// and a button in a window, as every program with text does first: the style
// and the widgets' first uses are paid there, and what the window pays after
// them is its own. The bare window takes only the steps every program takes.
// "show" is show() itself (polish, layout, the native window and its icon),
// "exposed" the wait until the server exposes the window.
const char* const coldSteps[] = {"application", "fonts",      "widgets", "services",
                                 "window",      "formcreate", "show",    "exposed"};

// One start in a process of its own, each step timed: the milliseconds of
// each on one line, in the order of coldSteps; bare: the bare window's start.
int coldStart(int argc, char** argv, bool bare) {
    std::vector<double> took;
    auto mark = std::chrono::steady_clock::now();
    const auto step = [&took, &mark] {
        const auto now = std::chrono::steady_clock::now();
        took.push_back(std::chrono::duration<double, std::milli>(now - mark).count());
        mark = now;
    };
    QApplication app(argc, argv);
    if (!bare)
        installScreenReaderSupport();
    step();
    // As each main does: the bare window's font is the application's, while
    // GRVTuner leaves the application's font alone and gives its forms theirs.
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(13);
    if (bare)
        QApplication::setFont(font);
    benchmark::DoNotOptimize(QFontMetrics(font).horizontalAdvance(QStringLiteral("Gravenmoor")));
    step();
    QWidget bareWindow;
    bareWindow.setFont(font);
    bareWindow.setFixedSize(542, 395);
    auto* layout = new QVBoxLayout(&bareWindow);
    layout->addWidget(new QLabel(QStringLiteral("Gravenmoor folder :"), &bareWindow));
    layout->addWidget(new QPushButton(QStringLiteral("Exit"), &bareWindow));
    layout->activate();
    step();
    QWidget* shown = &bareWindow;
    LinuxServices services;
    std::unique_ptr<frmGRV> window;
    if (!bare) {
        askForGameInstallAtStart(services, runInstallChooserModally);
        step();
        window = std::make_unique<frmGRV>(services, showPresetWindowModally);
        step();
        runGuarded(services, [&window] { window->FormCreate(); });
        step();
        shown = window.get();
    } else {
        for (int skipped = 0; skipped < 3; ++skipped)
            step();
    }
    shown->show();
    step();
    if (!QTest::qWaitForWindowExposed(shown))
        return 1;
    step();
    QStringList line;
    for (double ms : took)
        line.append(QString::number(ms, 'f', 3));
    std::printf("%s\n", qPrintable(line.join(u' ')));
    return 0;
}

// range(0): 0 GRVTuner, 1 the bare window.
void BM_ColdStart(benchmark::State& state) {
    const bool bare = state.range(0) != 0;
    std::map<std::string, std::vector<double>> steps;
    for (auto _ : state) {
        sandbox->restoreGameFolder();
        QProcess start;
        start.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const auto begin = std::chrono::steady_clock::now();
        start.start(QCoreApplication::applicationFilePath(),
                    {bare ? QStringLiteral("--cold-start-bare") : QStringLiteral("--cold-start")});
        const bool ended = start.waitForFinished(20000);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        const QStringList times =
            QString::fromLatin1(start.readAllStandardOutput()).simplified().split(u' ');
        if (!ended || start.exitCode() != 0 || size_t(times.size()) != std::size(coldSteps)) {
            state.SkipWithError("a start failed");
            break;
        }
        for (size_t i = 0; i < std::size(coldSteps); ++i)
            steps[coldSteps[i]].push_back(times[qsizetype(i)].toDouble());
    }
    for (const auto& [name, times] : steps)
        state.counters[name + "_ms"] = median(times);
}
BENCHMARK(BM_ColdStart)
    ->ArgName("bare")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void BM_LaunchToMapped(benchmark::State& state) {
    launchAgainstBareWindow(state, QStringLiteral(GRV_PROGRAM_DIR "/GRVTuner"),
                            [] { sandbox->restoreGameFolder(); });
}
BENCHMARK(BM_LaunchToMapped)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::strcmp(argv[1], "--cold-start") == 0)
        return coldStart(argc, argv, false);
    if (argc > 1 && std::strcmp(argv[1], "--cold-start-bare") == 0)
        return coldStart(argc, argv, true);
    StartSandbox box;
    sandbox = &box;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("GRVTuner"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
