// Keeps the application library non-empty while its classes land one by one.
