-- The process that holds each logical lock, with its machine (os::identidadProceso: host, boot,
-- process namespace, number and start time). A company file has no server to know its sessions: on
-- SQLite a lock whose process no longer runs on this machine (its station was killed, or the machine
-- restarted) is stale, and the next station that meets it takes it over; a lock of another machine,
-- or of a row written before this column, lasts as before. PostgreSQL goes by BLO_SESION.
ALTER TABLE IEBLOQUEOS ADD COLUMN BLO_PROCESO VARCHAR(200);
