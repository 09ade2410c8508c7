// The program area library; start-up, login and session code lands here.
