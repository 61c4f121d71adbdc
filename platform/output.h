// Where printed text goes: the printer, a file or the terminal's ordinary screen.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/result.h"

namespace pins {

// Takes code page 437 text with CR LF line ends. After the first failure it takes no more.
class Output {
 public:
  virtual ~Output() = default;

  // May hold the text back until there is more of it.
  void Write(std::string_view text);
  // Passes on what was held back.
  void Flush();
  // Ends the printout and tells whether all of it arrived. Without this call none need arrive.
  Error Close();

  // The first failure so far.
  Error error() const { return error_; }

 private:
  virtual Error Deliver(std::string_view text) = 0;
  virtual Error Finish() { return Error::None; }

  std::string held_;
  Error error_ = Error::None;
};

using OpenedOutput = Result<std::unique_ptr<Output>>;

// Appends to the file, which is created when it is missing.
OpenedOutput OpenFileOutput(std::string_view path);

// One print job for CUPS's default destination, or the bytes as they are for the device or file
// that PINTALLY_PRINTER names. Fails when the printer is not ready.
OpenedOutput OpenPrinter();

// Starts a fresh page on the ordinary screen, where the text can be read in the scrollback.
OpenedOutput OpenScreenOutput();

// Collects the text in memory.
class TextOutput : public Output {
 public:
  const std::string& Text() {
    Flush();
    return text_;
  }

 private:
  Error Deliver(std::string_view text) override {
    text_ += text;
    return Error::None;
  }

  std::string text_;
};

}  // namespace pins
