#pragma once
// A length limit on what the clerk types into a box, never on what the program puts into it: a
// stored or computed figure the program shows stands whole, whatever its length.
class QLineEdit;

namespace tk {

// The clerk's edits of `box` may not make its text longer than `length` characters, or than the text
// the program last set in it where that is longer; a text the program sets stands whole, and the
// clerk may change it within its length (once emptied, the box takes `length` again). Enter is never
// held back by the limit.
void limitTyping(QLineEdit* box, int length);

}  // namespace tk
