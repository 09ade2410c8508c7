-- Postal codes and geography: the columns of the AFIP coding that the postal-code edit form and the
-- geography lists read, and the installation option that says whether the AFIP locality and district
-- of each postal code are kept.

-- An AFIP locality belongs to a province (in the AFIP coding, PCI_CODIGO3789) and to a district.
ALTER TABLE LOCALIDADESONCCA ADD COLUMN LOC_PROVINCIA SMALLINT;
ALTER TABLE LOCALIDADESONCCA ADD COLUMN LOC_PARTIDO SMALLINT;
ALTER TABLE PARTIDOSONCCA ADD COLUMN PTD_PROVINCIA SMALLINT;

-- Any "1" in the text: the installation keeps the AFIP locality and district of its postal codes.
ALTER TABLE PARAMETROSGRALES ADD COLUMN PAR_DN3789_ARCHIVOS_A_GENERAR VARCHAR(20);

CREATE INDEX LOCALIDADESONCCA_PROVINCIA ON LOCALIDADESONCCA (LOC_PROVINCIA, LOC_DESCRIPCION);
