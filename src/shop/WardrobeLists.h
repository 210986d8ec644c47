#pragma once

/// Makes the shop the listener of the wardrobe's swipe lists: the item that a list rests on becomes the shop's choice.
void answerWardrobeLists();
