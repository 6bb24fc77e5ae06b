#pragma once
// A save tried with each kind of name typed and each file already in the
// folder: which files the folder holds afterwards, and what the save dialog
// asked about which file.
#include <QByteArray>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QtTest>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "dialog_answers.h"
#include "platform/ascii.h"
#include "platform/text.h"

namespace tov {

struct SaveNameCase {
  enum Question { NotAsked, AnsweredYes, AnsweredNo };
  const char* name;
  std::string typed;                  // into the save dialog
  std::vector<std::string> existing;  // files there before, each holding "old"
  Question asked;                     // whether to replace existing[0], and the answer
  std::string written;                // the file the save writes; none after a "no"
};

// The cases of a save whose extension the program spells `ext` (".PDF"): the
// name typed ends in the extension in another case, or has none, or has
// another one; the folder holds a file of the name written, a file of that
// name in another case, or neither.
inline std::vector<SaveNameCase> SaveNameCases(const std::string& ext) {
  const std::string other = LowerAscii(ext);  // every extension of the program has a capital
  using C = SaveNameCase;
  return {
      {"typed in another case, nothing there", "c" + other, {}, C::NotAsked, "c" + other},
      {"typed in another case, that file there", "c" + other, {"c" + other}, C::AnsweredYes, "c" + other},
      {"typed in another case, the program's spelling there", "c" + other, {"c" + ext}, C::NotAsked, "c" + other},
      {"no extension, nothing there", "c", {}, C::NotAsked, "c" + ext},
      {"no extension, the program's spelling there", "c", {"c" + ext}, C::AnsweredYes, "c" + ext},
      {"no extension, another case there", "c", {"c" + other}, C::NotAsked, "c" + ext},
      {"no extension, the file there kept", "c", {"c" + ext}, C::AnsweredNo, ""},
      {"another extension typed, that file there", "c.txt", {"c.txt"}, C::NotAsked, "c.txt" + ext},
      {"the extension alone typed: a hidden file's name", other, {}, C::NotAsked, other + ext},
  };
}

inline std::string ContentOf(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs `save`, which brings up the save dialog, once for each case in a folder
// of its own under `folder`, and checks that folder afterwards.
inline void CheckSaveNames(const std::filesystem::path& folder, const std::string& ext,
                           const std::function<void()>& save) {
  int n = 0;
  for (const SaveNameCase& c : SaveNameCases(ext)) {
    const QByteArray name(c.name);
    const std::filesystem::path where = folder / ("names" + std::to_string(++n));
    std::filesystem::create_directories(where);
    for (const std::string& e : c.existing) std::ofstream(where / e, std::ios::binary) << "old";
    int dialogs = 0;
    QStringList questions;
    {
      DialogAnswers<QFileDialog> files([&](QFileDialog* d) {
        ++dialogs;
        ChooseFile(d, where / c.typed);
      });
      DialogAnswers<QMessageBox> replace([&](QMessageBox* box) {
        questions << box->text();
        if (c.asked != SaveNameCase::AnsweredNo) {
          box->button(QMessageBox::Yes)->click();
          return;
        }
        // The save dialog stays up for another name; it is then closed.
        auto* files = qobject_cast<QDialog*>(box->parentWidget());
        box->button(QMessageBox::No)->click();
        QMetaObject::invokeMethod(files, [files] { files->reject(); }, Qt::QueuedConnection);
      });
      save();
    }
    QVERIFY2(dialogs == 1, name);
    QVERIFY2(questions.size() == (c.asked == SaveNameCase::NotAsked ? 0 : 1), name);
    if (c.asked != SaveNameCase::NotAsked)
      QVERIFY2(questions[0].contains(QString::fromStdString(QuotedName(c.existing[0]))),
               qPrintable(name + ": " + questions[0]));

    std::set<std::string> expected(c.existing.begin(), c.existing.end()), listed;
    if (!c.written.empty()) expected.insert(c.written);
    for (const auto& e : std::filesystem::directory_iterator(where)) listed.insert(e.path().filename().string());
    QVERIFY2(listed == expected, name);
    for (const std::string& e : c.existing)
      if (e != c.written) QVERIFY2(ContentOf(where / e) == "old", qPrintable(name + ": " + e.c_str()));
    if (!c.written.empty()) {
      const std::string content = ContentOf(where / c.written);
      QVERIFY2(!content.empty() && content != "old", qPrintable(name + ": " + c.written.c_str()));
    }
  }
}

}  // namespace tov
