#pragma once
// Where a document goes, who shows it, and how it reports its progress.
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
};

}  // namespace tov
