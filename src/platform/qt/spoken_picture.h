// What the picture says to a screen reader: words after each step, as the picture's accessible
// description, each time sent with the words themselves so that a reader can speak them at once.
#pragma once

class QString;
class QWidget;

namespace wendral {

// Makes `picture` a picture that speaks: a screen reader reads its description from the words said
// last. Call once, before anything asks for the picture's accessibility.
void MakeSpokenPicture(QWidget* picture);

// Says `words` on the picture: they become its description, and a screen reader listening for
// description changes hears them, even when they are the words it said last.
void SayOnPicture(QWidget* picture, const QString& words);

}  // namespace wendral
