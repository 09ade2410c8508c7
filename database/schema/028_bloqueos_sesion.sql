-- The database session that holds each logical lock. On PostgreSQL a lock row is inserted through the
-- station's lock connection and the column takes that connection's backend id by itself: a lock whose
-- session is gone (its station died) is stale, and the next station that meets it takes it over.
-- On SQLite the column stays empty and a lock lasts as before (one taken inside a save goes with it).
ALTER TABLE IEBLOQUEOS ADD COLUMN BLO_SESION INTEGER;
--@postgresql ALTER TABLE IEBLOQUEOS ALTER COLUMN BLO_SESION SET DEFAULT pg_backend_pid();
