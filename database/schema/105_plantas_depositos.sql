-- Plants, deposits and article categories: what their catalogues store beyond the columns the
-- restrictions editor and the settlement imputations brought first (025, 048).
-- A plant's state ("H" enabled, "I" disabled).
ALTER TABLE PLANTAS ADD COLUMN PTA_ESTADO VARCHAR(1);
-- A deposit's sub-GLN and the SENASA web-service user and password it reports with; the password is
-- kept only in its encrypted form (a key of the stations' protected settings, never in this
-- database), and the "Directos" UEN of the deposit.
ALTER TABLE DEPOSITOS ADD COLUMN dep_subglnempresa VARCHAR(14);
ALTER TABLE DEPOSITOS ADD COLUMN dep_usuariosenasa VARCHAR(60);
ALTER TABLE DEPOSITOS ADD COLUMN dep_contraseniasenasa VARCHAR(400);
ALTER TABLE DEPOSITOS ADD COLUMN dep_uendirectos SMALLINT;

-- The presentations of a plant (of the grain side's PRESENTACIONESPLANTA).
CREATE TABLE IF NOT EXISTS PLANTASPRESENTACION (
    PLP_UENPLANTA SMALLINT NOT NULL,
    PLP_CODIGOPLANTA SMALLINT NOT NULL,
    PLP_CODIGOPRESENTACION INTEGER NOT NULL,
    PRIMARY KEY (PLP_UENPLANTA, PLP_CODIGOPLANTA, PLP_CODIGOPRESENTACION)
);

-- The suppliers' article dictionary: a supplier's own code of one of our articles.
CREATE TABLE IF NOT EXISTS DICARTICULOS (
    DAR_CODIGOUENPROV SMALLINT,
    DAR_CODIGOPROV INTEGER,
    DAR_CODIGOPROVEEDOR VARCHAR(20),
    DAR_RUBRO VARCHAR(2),
    DAR_SUBRUBRO VARCHAR(2),
    DAR_ARTICULO INTEGER
);
CREATE INDEX DICARTICULOS_RUBRO ON DICARTICULOS (DAR_RUBRO);
