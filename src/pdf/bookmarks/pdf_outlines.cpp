/*
 * Writes the bookmark tree as PDF outline objects that refer to each other by object number.
 * InitializeOutlines must run first: it walks the tree depth first and sets the numbers and links
 * that the GetText methods print. After a change to the tree the numbering has to run again.
 */
#include "pdf/bookmarks/pdf_outlines.h"

#include "pdf/file_structure.h"
#include "pdf/pdf_page.h"

namespace Quillet {
namespace {

void AddFirstAndLast(Lines& object, const PdfBookmarkNode::List& children) {
  if (children.empty()) return;
  object.Add("/First {} 0 R", children.front()->ObjectId);
  object.Add("/Last {} 0 R", children.back()->ObjectId);
}

}  // namespace

PdfBookmarkNode::PdfBookmarkNode(std::string title, Ref<PdfPage> page, bool open,
                                 std::optional<PdfDestination> destination)
    : _title(std::move(title)),
      _page(std::move(page)),
      _destination(std::move(destination)),
      _open(open) {}

std::string PdfBookmarkNode::GetText() const {
  Lines object = Lines::Dictionary(ObjectId);
  object.Add("/Title ({})", TextAdapter::CheckText(_title));
  if (Prev > 0) object.Add("/Prev {} 0 R", Prev);
  if (Next > 0) object.Add("/Next {} 0 R", Next);
  if (Parent > 0) object.Add("/Parent {} 0 R", Parent);
  AddFirstAndLast(object, _children);
  if (ChildCount > 0 && _open) object.Add("/Count {}", ChildCount);
  // The page must have its object number by now, as the link is written with it.
  if (_destination)
    object.Add("/Dest [{} 0 R {}]", _page->ObjectId, _destination->GetDestinationValue());
  return object.EndObject();
}

int PdfOutlines::InitializeOutlines(int counterId) {
  _numbered.clear();
  InitializeBookmarks(counterId, _bookmarkRoot, ObjectIdOutlines);
  return counterId;
}

void PdfOutlines::InitializeBookmarks(int& counterId, const PdfBookmarkNode::List& siblings,
                                      int fatherId) {
  int previousId = 0;
  for (const Ref<PdfBookmarkNode>& bookmark : siblings) {
    _numbered.push_back(bookmark);
    bookmark->Parent = fatherId;
    // Counting from 10, a bookmark A with children B and C, followed by D, gives A 10, B 11, C 12
    // and D 13.
    bookmark->ObjectId = counterId++;
    bookmark->Prev = std::exchange(previousId, bookmark->ObjectId);
    InitializeBookmarks(counterId, bookmark->Children(), bookmark->ObjectId);
    // The descendants took the numbers right after their ancestor's, so A has 13 - 10 - 1 = 2.
    bookmark->ChildCount = counterId - bookmark->ObjectId - 1;
    if (bookmark->ChildCount > 0) {
      bookmark->First = bookmark->GetFirstChild()->ObjectId;
      bookmark->Last = bookmark->GetLastChild()->ObjectId;
    }
    // The counter has passed the whole subtree and holds the number that the next sibling will
    // take, 13 for A.
    bookmark->Next = bookmark == siblings.back() ? 0 : counterId;
  }
}

std::string PdfOutlines::GetText() const {
  Lines object = Lines::Dictionary(ObjectIdOutlines);
  object.Add("/Type /Outlines");
  AddFirstAndLast(object, _bookmarkRoot);
  return object.Add("/Count {}", _numbered.size()).EndObject();
}

}  // namespace Quillet
