-- The model notes: stored mails (description, subject, body and an optional attachment path) that
-- are sent to the "NOTA_MODELO" contacts of the accounts the user marks. The number is given by the
-- insert procedure.
CREATE TABLE MAD_NOTASMODELO (
    NML_IDNUMERO INTEGER NOT NULL PRIMARY KEY,
    NML_DESCRIPCION VARCHAR(100) COLLATE es_ci,
    NML_ASUNTO VARCHAR(200),
    NML_CUERPO TEXT COLLATE es_ci,
    NML_ADJUNTO VARCHAR(255),
    TRA_OPERACION VARCHAR(1),
    TRA_SUCURSAL SMALLINT
);

-- The one address of the account record that the older mail form writes to.
ALTER TABLE MAESTROCUENTAS ADD COLUMN MAE_EMAIL VARCHAR(100);
DROP VIEW IF EXISTS VIST_MAESTROCUENTAS;
CREATE VIEW VIST_MAESTROCUENTAS AS SELECT * FROM MAESTROCUENTAS;
