-- Sets up a PostgreSQL database for the configuration records of several
-- Velmora Configuration Tool stations. Run it once, as the owner the table is
-- to have (a superuser or a dedicated administrator, never a station's login),
-- in a database with UTF-8 encoding:
--
--   createdb --encoding=UTF8 velmora_records
--   psql -d velmora_records -v ON_ERROR_STOP=1 -f records-postgresql.sql
--
-- It creates the records table with its indexes, the triggers that refuse to
-- change, delete or truncate a record, and the group role velmora_recorder,
-- which may only add and read records. Give each station (or each user) a
-- login in that role:
--
--   CREATE ROLE desk1 LOGIN IN ROLE velmora_recorder;
--   \password desk1
--
-- and put the password into the libpq password file of the station's user
-- (~/.pgpass or the file PGPASSFILE names, mode 0600):
--
--   host:5432:velmora_records:desk1:the-password
--
-- Running the script again changes nothing that is already in place.

BEGIN;

DO $$
BEGIN
    IF pg_catalog.getdatabaseencoding() <> 'UTF8' THEN
        RAISE EXCEPTION 'the configuration records need a database with UTF8 encoding, not %',
            pg_catalog.getdatabaseencoding();
    END IF;
    IF NOT EXISTS (SELECT FROM pg_catalog.pg_roles WHERE rolname = 'velmora_recorder') THEN
        CREATE ROLE velmora_recorder NOLOGIN;
    END IF;
END
$$;

-- The columns the tool reads and writes; a record's canonical form, and with
-- it its hash, is computed from every column but id and hash.
CREATE TABLE IF NOT EXISTS configuration_records (
    id BIGINT GENERATED ALWAYS AS IDENTITY PRIMARY KEY,
    uid TEXT NOT NULL UNIQUE,
    station TEXT NOT NULL,
    sequence BIGINT NOT NULL,
    previous_hash TEXT NOT NULL,
    recorded_at TEXT NOT NULL,
    time_source TEXT NOT NULL,
    time_server TEXT NOT NULL,
    time_stratum BIGINT,
    clock_offset_ms BIGINT,
    os_user TEXT NOT NULL,
    tool_version TEXT NOT NULL,
    serial TEXT NOT NULL,
    firmware TEXT NOT NULL,
    kind TEXT NOT NULL,
    device_state BIGINT,
    configuration_before BYTEA,
    configuration_after BYTEA,
    checks BYTEA NOT NULL,
    password_set BOOLEAN NOT NULL,
    password_changed BOOLEAN NOT NULL,
    action TEXT NOT NULL,
    outcome TEXT NOT NULL,
    message TEXT NOT NULL,
    format BIGINT NOT NULL,
    hash TEXT NOT NULL,
    UNIQUE (station, sequence)
);

CREATE INDEX IF NOT EXISTS configuration_records_serial ON configuration_records (serial, recorded_at);
CREATE INDEX IF NOT EXISTS configuration_records_time ON configuration_records (recorded_at);

-- Records are only ever added.
CREATE OR REPLACE FUNCTION configuration_records_refuse() RETURNS trigger
LANGUAGE plpgsql AS $$
BEGIN
    RAISE EXCEPTION 'configuration records cannot be changed or deleted (% refused)', TG_OP;
END
$$;

DROP TRIGGER IF EXISTS configuration_records_no_change ON configuration_records;
CREATE TRIGGER configuration_records_no_change
    BEFORE UPDATE OR DELETE ON configuration_records
    FOR EACH ROW EXECUTE FUNCTION configuration_records_refuse();
DROP TRIGGER IF EXISTS configuration_records_no_truncate ON configuration_records;
CREATE TRIGGER configuration_records_no_truncate
    BEFORE TRUNCATE ON configuration_records
    FOR EACH STATEMENT EXECUTE FUNCTION configuration_records_refuse();

REVOKE ALL ON configuration_records FROM PUBLIC;
GRANT SELECT, INSERT ON configuration_records TO velmora_recorder;

COMMIT;
