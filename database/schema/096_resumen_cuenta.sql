-- The account statement: the mailing-label master whose statement-issue mark the batch statements
-- set, and the index the discriminated statement's first-instalment test reads the exchange
-- differences' applications by (IECTASCTESDC has its own, IECTASCTESDC_APLICADA). The statement's
-- opening balance and rows read IECTASCTES by account and due date or issue date
-- (IECTASCTES_UEN_CUENTA_VENCIMIENTO, IECTASCTES_UEN_CUENTA_FECHA); its F9 count by voucher
-- (IECTASCTES_NUMERO).

-- One label per account: the working mark the label forms show and print, the personalised marking
-- and the marking of the last batch statement issue (flags 0/1).
CREATE TABLE MAESTROETIQUETAS (
    MET_CODIGOUEN SMALLINT NOT NULL,
    MET_CODIGO INTEGER NOT NULL,
    MET_MARCATRABAJO SMALLINT NOT NULL DEFAULT 0,
    MET_MARCAPERSONALIZADA SMALLINT NOT NULL DEFAULT 0,
    MET_MARCARESUMEN SMALLINT NOT NULL DEFAULT 0,
    TRA_OPERACION VARCHAR(1),
    TRA_IDENTIFICACION INTEGER,
    TRA_SUCURSAL SMALLINT,
    PRIMARY KEY (MET_CODIGOUEN, MET_CODIGO)
);

CREATE INDEX IECTASCTESDCAPL_APLICADA ON iectasctesdcapl (dca_apl_numerocbante, dca_apl_puntoventacbante,
    dca_codigouen, dca_codigomae);
