-- The own farms' budget, the "Master Plan": per farm account and subaccount, a node of the
-- presentation model and an article or own-farm expense concept (its rubro as both rubro and
-- subrubro), the quantity and the amount in dollars.
CREATE TABLE EP1PRESUPUESTO (
    PR1_CUENTAUEN SMALLINT NOT NULL,
    PR1_CUENTAMAE INTEGER NOT NULL,
    PR1_SUBCUENTA SMALLINT NOT NULL,
    PR1_NIVEL0 SMALLINT NOT NULL,
    PR1_NIVEL1 SMALLINT NOT NULL,
    PR1_NIVEL2 SMALLINT NOT NULL,
    PR1_NIVEL3 SMALLINT NOT NULL,
    PR1_RUBRO VARCHAR(2) NOT NULL,
    PR1_SUBRUBRO VARCHAR(2) NOT NULL,
    PR1_ARTICULO INTEGER NOT NULL,
    PR1_CANTIDAD NUMERIC(18,4),
    PR1_IMPORTE NUMERIC(18,4),
    TRA_OPERACION VARCHAR(1),
    TRA_IDENTIFICACION INTEGER,
    TRA_SUCURSAL SMALLINT,
    PRIMARY KEY (PR1_CUENTAUEN, PR1_CUENTAMAE, PR1_SUBCUENTA, PR1_NIVEL0, PR1_NIVEL1, PR1_NIVEL2,
                 PR1_NIVEL3, PR1_RUBRO, PR1_SUBRUBRO, PR1_ARTICULO)
);

-- What a node of the model holds: 1 articles, 2 own-farm expense concepts.
ALTER TABLE EP1MODELOPRESENTACION ADD COLUMN MP1_GRUPODELCOMPROBANTE SMALLINT;
-- The package's abbreviation, the unit an article of a packaged content shows.
ALTER TABLE ENVASES ADD COLUMN ENV_ABREVIATURA VARCHAR(10);
