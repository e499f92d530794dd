#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <QString>

#include "common/widgets/NumberPictures.h"
#include "common/widgets/Platform.h"
#include "main/data/ProgramTables.h"

class QWidget;

namespace zalvero {

class MainContext;

// The tip, check, export and draw windows live in libraries the main window does not link; the
// program hands their openers in. An opener that is not set leaves its command without a window.
struct WindowOpeners {
  using Opener = std::function<void(MainContext&)>;
  Opener html_save;
  Opener csv_save;
  Opener draw_entry;
  Opener download;
  Opener normal;
  Opener minimal;
  Opener system;
  Opener check;
  Opener total_check;
  Opener favourites;
};

// What a secondary window of the main program reads from the main window and the few things it may
// ask of it. The main window implements it by reading its own controls; tests hand in a fake, so
// each window is built and tested alone.
class MainContext {
 public:
  virtual ~MainContext() = default;

  // The parent of every secondary window, and the window they are centred on.
  virtual QWidget* Owner() = 0;
  virtual Platform& GetPlatform() const = 0;
  virtual ProgramTables& Tables() = 0;
  // imgZahl and imgZahl_x: the cell pictures of every number grid.
  virtual const NumberPictures& Pictures() const = 0;
  virtual WindowOpeners& Openers() = 0;

  // The lines behind the draw list, as read (Windows-1252), in file order.
  virtual const std::vector<std::string>& DrawLines() const = 0;
  // The chosen range as indexes into DrawLines(); -1 when the list is empty.
  virtual int RangeStart() const = 0;
  virtual int RangeEnd() const = 0;
  // "Samstag" or "Mittwoch".
  virtual QString DrawFileName() const = 0;
  // The position of the chosen statistic, -1 before the first choice.
  virtual int ChosenStatistic() const = 0;

  // A new draw entered into the draw file goes into the draw list at `row`, its place in date
  // order; at the end it becomes the range's end.
  virtual void InsertDrawLine(std::size_t row, const std::string& line) = 0;
  // Reads the draw file again, as another program may have replaced it: the default range.
  virtual void ReloadDrawFile() = 0;
  // Reads the draw file again when its draws changed on disk, keeping the range where it still
  // exists. False when nothing changed or the file cannot be read just now.
  virtual bool FollowDrawFile() = 0;
  // Shows Tables().favourites after a window changed them.
  virtual void ShowFavourites() = 0;

  int RangeSize() const;
  // A file or folder in the AppFolder.
  QString AppFolderPath(const QString& relative) const;
  std::filesystem::path AppFolderFile(const QString& relative) const;
};

}  // namespace zalvero
