-- The day a chequebook was registered (the session's general date then); an edit keeps it.
ALTER TABLE IEBANCOSCHEQUERAS ADD COLUMN BCQ_FECHAINGRESO DATE;
