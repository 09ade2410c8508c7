-- The account master's catalogues: classifiers, marks and groupings.

-- The catalogue of account marks (maintained outside this system): the marks an account may carry in
-- MAESTROCUENTASMARCASON.
CREATE TABLE MAESTROCUENTASMARCAS (
    MCM_MARCA INTEGER NOT NULL PRIMARY KEY,
    MCM_DESCRIPCION VARCHAR(60) COLLATE es_ci
);

-- A grouping's current-account view (CCC_CODIGOCTACTE of IECTACTECODIGOS; 0 or null: none).
ALTER TABLE AGRUPACIONES ADD COLUMN AGP_CODIGOCTACTE INTEGER;
