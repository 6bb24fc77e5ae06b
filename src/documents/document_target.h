#pragma once
// Where a document goes, who shows it, and how it reports its progress.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "documents/pdf_canvas.h"

namespace tov {

// Tells the window how far a document has come and learns that the user
// wants it stopped.
class DocumentProgress {
public:
  virtual ~DocumentProgress() = default;
  // Called before each page with the steps done of the total and a caption
  // for the status panel. Returning false stops the document: nothing is
  // written and the call that draws it returns false.
  virtual bool Step(int done, int total, std::string_view caption) = 0;
};

struct DocumentTarget {
  std::string FileName;                  // the finished name, extension included
  PdfFileOpener Open;                    // shows the written file; may be empty
  DocumentProgress* Progress = nullptr;  // may be null

  // The progress's Step; without a progress the document goes on.
  bool Step(int done, int total, std::string_view caption) const {
    return Progress == nullptr || Progress->Step(done, total, caption);
  }
};

// What a document says of itself in the file; the language is Hebrew for all.
struct DocumentInfo {
  std::string Title;
  std::string Subject;
};

// Begins the target's document on `pdf`: its file name, opened after saving by
// the target's opener, its title and subject, the paper (PdfCanvas::SetPageSize),
// the first page, and the faces, faces[i] becoming slot[i + 1].
template <size_t N>
void StartPdf(PdfCanvas& pdf, const DocumentTarget& target, const DocumentInfo& info,
              uint8_t paperIndex, bool landscape, const char* const (&faces)[N],
              int (&slot)[N + 1]) {
  pdf.OutputFileName = target.FileName;
  pdf.OpenAfterSave = true;
  pdf.Opener = target.Open;
  pdf.SetPageSize(paperIndex, landscape);
  pdf.BeginDocument();
  pdf.SetDocumentInfo(info.Title, info.Subject, "he");
  pdf.FirstPage();
  for (size_t s = 1; s <= N; ++s) slot[s] = pdf.AddFont(faces[s - 1]);
}

}  // namespace tov
