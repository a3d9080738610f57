// Starting with a settings file of 100 000 history entries (7.7 MB, as years of hand edits or another
// program may leave it): the options, the bars' and the tool box's histories and a new document are read
// from it as the program starts; each use of the file reads it once (goal: under a second).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <string>

#include "benchwindow.h"
#include "store/inifile.h"

namespace {

// Options, then a third of the entries in each history, each entry of some 70 bytes.
std::string LargeSettingsFile(int nEntries)
{
    std::string text = "[Options]\r\nUserInch=0\r\nShowToolBox=0\r\nFont_FaceName=Arial\r\nFont_Size=10\r\n";
    const char* sections[][3] = {{"BarCodes", "CurBCN", "BCN_"}, {"UFD1S", "CurUFD1", "UFD1_"}, {"UFD2S", "CurUFD2", "UFD2_"}};
    for (const auto& section : sections) {
        text += std::string("[") + section[0] + "]\r\n" + section[1] + "=17\r\n";
        for (int i = 1; i <= nEntries / 3; ++i)
            text += section[2] + std::to_string(i) + "=" + std::string(60, char('a' + i % 26)) + std::to_string(i) + "\r\n";
    }
    return text;
}

void BM_StartWithALargeSettingsFile(benchmark::State& state)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("SetupInfo.ini")));
    const std::string text = LargeSettingsFile(int(state.range(0)));
    if (!file.open(QIODevice::WriteOnly) || file.write(text.data(), qint64(text.size())) != qint64(text.size())) {
        state.SkipWithError("the settings file could not be written");
        return;
    }
    file.close();
    CIniFile::SetIniDirectory(dir.path());
    for (auto _ : state) {
        BenchWindow window;
        benchmark::DoNotOptimize(window.pView);
    }
    CIniFile::SetIniDirectory(QString());
    state.counters["bytes"] = double(text.size());
}
BENCHMARK(BM_StartWithALargeSettingsFile)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
