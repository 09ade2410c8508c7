-- Administration tools.

-- The replicated tables: re-stamping walks those of them that carry a replication trigger.
CREATE TABLE TABLAS (
    TAB_NOMBRETABLA VARCHAR(30) NOT NULL PRIMARY KEY
);

-- Process-report lines: what an unattended process would otherwise have shown in message boxes.
-- One process may write several lines under the same key, so the key is not unique.
CREATE TABLE LST_INFORMEPROCESO (
    LST_SUBSISTEMA VARCHAR(50) NOT NULL,
    LST_NOMBREPC VARCHAR(50) NOT NULL,
    LST_FECHA VARCHAR(8) NOT NULL,
    LST_PROCESO INTEGER NOT NULL,
    LST_SECUENCIA INTEGER NOT NULL,
    LST_DETALLE VARCHAR(1024)
);
CREATE INDEX LST_INFORMEPROCESO_CLAVE ON LST_INFORMEPROCESO (LST_SUBSISTEMA, LST_NOMBREPC, LST_FECHA, LST_PROCESO, LST_SECUENCIA);
