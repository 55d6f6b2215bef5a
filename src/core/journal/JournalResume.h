#pragma once

class JournalFile;
class Prompter;
class Tournament;

// At start, a journal left by a tournament that did not end: the director is asked whether to
// resume it. Yes puts it back with the clock held; No keeps the journal aside under its date. A
// journal that cannot be read is kept aside too, with a message naming it and what is wrong.
void resumeFromJournal(const JournalFile &file, Tournament &tournament, Prompter &prompter);
