-- A second salted hash of each user's password, taken in upper case, beside USU_CONTRASENIA: the
-- supervisor dialogs and the password change's current-password check compare the password in any
-- letter case (see src/data/ClaveUsuario.h). Null for rows whose password was set before it.
ALTER TABLE SEG_USUARIOS ADD COLUMN USU_CONTRASENIAMAYUSCULAS VARCHAR(200);
