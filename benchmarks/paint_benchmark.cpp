// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "arena_painter.h"
#include "game/game.h"
#include "picture_store.h"
#include "toolkit/random.h"

namespace {

void PaintFullFrame(benchmark::State& state) {
  toolkit::SeededRandom random;
  Game game(random, [] { return 1000.0f; });
  game.Start();
  // A frame with a shot line on it, the busiest there is.
  game.module1.Tanks[0].Direction = 2;
  game.module1.Tanks[0].ReloadTicks = 10;
  game.KeyDown(17);
  const PictureStore pictures;
  QImage frame(792, 573, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter painter(&frame);
    PaintArena(painter, game.form1(), pictures);
    painter.end();
    benchmark::DoNotOptimize(frame.constBits());
  }
}
BENCHMARK(PaintFullFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // Pixmaps need a GUI application; no display is needed to paint into an image.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
