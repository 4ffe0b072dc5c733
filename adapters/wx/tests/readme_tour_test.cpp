// The README's wx block, compiled and run as it is written there (the tour test of the core
// checks that the README still holds it).
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>

#include "morphel/wx/attach.h"

namespace {

// clang-format off
void WxTour() {
auto* frame = new wxFrame(nullptr, wxID_ANY, "Orders");  // the application's window
auto* ok = new wxButton(frame, wxID_OK, "OK");
auto morphel = morphel::wx::Attach(frame);                // layout now follows its size
morphel::wx::SetTag(ok, "ex_width ex_height");            // the Tag keywords, as on any host
EXPECT_EQ(morphel::wx::TagOf(ok), "ex_width ex_height");
frame->Destroy();
}
// clang-format on

TEST(ReadmeTour, TheWxBlockRuns) {
  WxTour();
}

}  // namespace
