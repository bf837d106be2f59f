#pragma once

namespace lexicard {

class ListDocument;

// What a command that starts a picture list left open.
enum class NewPictureListOutcome {
    NoList,      // the file dialog was cancelled or gave no name: no list is open
    PictureList, // a new (empty) or existing picture list is open
    WordList,    // the name was an existing word list, which is now the open list
    Kept,        // the open list had unsaved changes, which the person kept
};

// "Create Picture List": saves the open list when it is a picture list (a word list is
// never written here), closes it, asks for the new list's file name, tells when that
// file exists already, and opens it. A new name gives an empty picture list whose
// first save writes the picture list format.
NewPictureListOutcome createPictureList(ListDocument &list);

// The welcome dialog's "Create a new picture list": the same without saving and
// without the existence message; any failure ends it without a word.
NewPictureListOutcome startPictureListFromWelcome(ListDocument &list);

} // namespace lexicard
