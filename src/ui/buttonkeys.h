#pragma once
// Keys of the command buttons, the same in every window of the program:
//  - Enter (either key) on a focused, enabled command button clicks it, as Space does; the forms
//    move the focus to a button ("SIMPAN -->") and expect Enter to press it;
//  - a command button that has the focus shows the style's focus mark, also when the focus came
//    from the program rather than from the Tab key.
// Installed once for the whole application; the form registry and the form bases install it, so
// a form never does it itself.
namespace tk {

void installButtonKeys();

}  // namespace tk
