// Holds the embedded pictures; the library needs one source of its own.
