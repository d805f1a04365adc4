#pragma once

#include <string>

// Makes a fresh folder with an empty data/ tree in it the working directory, so that the kit
// finds no pictures, sounds or music wherever the program is started; the tables are opened by
// their full paths. Removes the folder again when destroyed.
class BareWorkFolder {
 public:
  BareWorkFolder();
  ~BareWorkFolder();
  BareWorkFolder(const BareWorkFolder&) = delete;
  BareWorkFolder& operator=(const BareWorkFolder&) = delete;
  // False when the folder could not be made or entered.
  bool Entered() const { return !path.empty(); }

 private:
  std::string path;
  std::string previous;
};
