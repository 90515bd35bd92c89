#pragma once

#include <optional>
#include <vector>

#include "pdf/bookmarks/pdf_destination.h"
#include "pdf/object_text.h"

namespace Quillet {

class PdfPage;

/// An entry of the outline that a reader shows beside the pages. It has one place in the tree.
class PdfBookmarkNode : public IWritable {
 public:
  using List = std::vector<Ref<PdfBookmarkNode>>;

  /// Without a destination the bookmark leads nowhere; with one it needs a page.
  PdfBookmarkNode(std::string title, Ref<PdfPage> page, bool open,
                  std::optional<PdfDestination> destination = {});

  const std::string& Title() const { return _title; }
  const Ref<PdfPage>& Page() const { return _page; }
  const std::optional<PdfDestination>& Destination() const { return _destination; }
  /// Whether its children are shown at first.
  bool Open() const { return _open; }

  void AddChildNode(Ref<PdfBookmarkNode> child) { _children.push_back(std::move(child)); }
  const List& Children() const { return _children; }
  Ref<PdfBookmarkNode> GetFirstChild() const {
    return _children.empty() ? nullptr : _children.front();
  }
  Ref<PdfBookmarkNode> GetLastChild() const {
    return _children.empty() ? nullptr : _children.back();
  }

  /// Orders bookmarks as the file does: negative, 0 or positive.
  int CompareTo(const PdfBookmarkNode& other) const { return ObjectId - other.ObjectId; }

  std::string GetText() const override;

  // Object numbers, set at each write; 0 where there is no such neighbour.
  int ObjectId = 0;
  int Prev = 0;
  int Next = 0;
  int Parent = 0;
  int First = 0;
  int Last = 0;
  /// The number of descendants at all levels, set at each write.
  int ChildCount = 0;

 private:
  std::string _title;
  Ref<PdfPage> _page;
  std::optional<PdfDestination> _destination;
  bool _open;
  List _children;
};

/// The root of the bookmarks, which every file has.
class PdfOutlines : public IWritable {
 public:
  void AddBookmark(Ref<PdfBookmarkNode> bookmark) { _bookmarkRoot.push_back(std::move(bookmark)); }

  /// Numbers the bookmarks depth first from `counterId`, and gives the next free number.
  int InitializeOutlines(int counterId);

  /// All bookmarks in the order of the last numbering.
  const PdfBookmarkNode::List& GetBookmarks() const { return _numbered; }

  std::string GetText() const override;

 private:
  void InitializeBookmarks(int& counterId, const PdfBookmarkNode::List& siblings, int fatherId);

  PdfBookmarkNode::List _bookmarkRoot;
  PdfBookmarkNode::List _numbered;
};

}  // namespace Quillet
