#pragma once

#include <string>
#include <vector>

#include <QWidget>

#include "main/context/MainContext.h"

namespace zalvero {

// The main window as the secondary windows see it, without the main window: a few draw lines, a
// range, a statistic and the tables computed from them as the main window would compute them.
class FakeMainContext : public MainContext {
 public:
  explicit FakeMainContext(Platform& platform) : platform_(platform) {}

  // Reads "<name>.txt" from the platform's AppFolder and chooses all its draws, as the main window
  // starts; false when it cannot be read.
  bool Load(const QString& name);
  // cboDatum1, cboDatum2 and cboStatistik, then cmdBerechnen: the statistics of the range and the
  // favourites by `method` (1 to 4).
  void Choose(int start, int end, int statistic = 0, int method = 1);

  QWidget* Owner() override { return &owner; }
  Platform& GetPlatform() const override { return platform_; }
  ProgramTables& Tables() override { return tables; }
  const NumberPictures& Pictures() const override { return pictures_; }
  WindowOpeners& Openers() override { return openers; }
  const std::vector<std::string>& DrawLines() const override { return lines; }
  int RangeStart() const override { return start; }
  int RangeEnd() const override { return end; }
  QString DrawFileName() const override { return draw_file; }
  int ChosenStatistic() const override { return statistic; }
  void InsertDrawLine(std::size_t row, const std::string& line) override;
  void ReloadDrawFile() override;
  // Reloads whenever the file's draws differ from `lines`, choosing all of them.
  bool FollowDrawFile() override;
  void ShowFavourites() override { ++favourites_shown; }

  QWidget owner;
  ProgramTables tables;
  WindowOpeners openers;
  std::vector<std::string> lines;
  QString draw_file = QStringLiteral("Samstag");
  int start = -1;
  int end = -1;
  int statistic = 0;
  int reloads = 0;
  int follows = 0;
  int favourites_shown = 0;

 private:
  Platform& platform_;
  NumberPictures pictures_;
};

}  // namespace zalvero
