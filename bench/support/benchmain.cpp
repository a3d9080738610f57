// Every benchmark program runs on the offscreen platform with the program's resources, as the tests do.
#include <benchmark/benchmark.h>

#include <QApplication>

#include <cstdio>

#include "platform/shell.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(tavolin);
    // A message would wait for an answer that no one gives: it is shown on the console and answered.
    SetMessageBoxHandler([](const MessageBoxCall& call) {
        std::fprintf(stderr, "message: %s\n", call.strText.c_str());
        return IDOK;
    });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
