#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Lets the user pick a file or a folder. Keys and switches are off until the answer, which always
/// comes, on a later frame: a path, or an empty text for cancel and for a failure. A new request
/// takes the place of one that is pending, whose caller is not answered.
namespace Quendry::FileChooser {

/// Must hold objects by `Weak`.
using ChooseFileDelegate = std::function<void(const std::string& filename)>;

inline constexpr std::string_view ImageFilter = "Image Files (*.jpg, *.png)|*.jpg;*.jpeg;*.png";
inline constexpr std::string_view TextFilter = "Text Files (*.txt)|*.txt";
inline constexpr std::string_view PdfFilter = "Pdf Files (*.pdf)|*.pdf";
inline constexpr std::string_view AllFilter = "Any File (*.*)|*.*";

void GetFile(std::string_view filter, ChooseFileDelegate callback, std::string initialDirectory);
void GetImageFile(ChooseFileDelegate callback, std::string initialDirectory);
void GetAnyFile(ChooseFileDelegate callback, std::string initialDirectory);
void GetFolder(ChooseFileDelegate callback, std::string initialDirectory);

/// The data has been written when the answer names a file.
void SaveFile(std::string descriptor, std::string_view ext, std::string filename, std::string data,
              ChooseFileDelegate callback, std::string initialDirectory);
void SaveFileBytes(std::string descriptor, std::string_view ext, std::string filename,
                   const std::vector<std::uint8_t>& data, ChooseFileDelegate callback,
                   std::string initialDirectory);

/// Answers the pending request, and closes its picker if that is still open.
void OnFileChooser(const std::string& filename);

}  // namespace Quendry::FileChooser
