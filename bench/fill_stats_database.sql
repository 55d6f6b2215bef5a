-- Fills an empty program database for the statistics benchmark: 2,000 players, 5,000 tournaments
-- of 20 entrants each (100,000 results). Every player plays about 50 tournaments; places 1 to 3 win
-- money, some of it with cents. Run it on a database the program has just made:
--
--     isql-fb -q -user SYSDBA -password <password> -i bench/fill_stats_database.sql <Data>/R5BTDB.FDB
SET SQL DIALECT 1;
SET TERM ^ ;

EXECUTE BLOCK AS
    DECLARE players INTEGER = 2000;
    DECLARE tournaments INTEGER = 5000;
    DECLARE entrants INTEGER = 20;
    DECLARE number INTEGER;
    DECLARE firstPlayer INTEGER;
    DECLARE playerId INTEGER;
    DECLARE tournamentId INTEGER;
    DECLARE entrant INTEGER;
    DECLARE buyIn INTEGER;
    DECLARE spent INTEGER;
    DECLARE won DOUBLE PRECISION;
BEGIN
    number = 0;
    WHILE (number < players) DO
    BEGIN
        INSERT INTO PLAYER (PLAYER_NICKNAME, PLAYER_FIRSTNAME, PLAYER_LASTNAME, PLAYER_EMAIL)
        VALUES ('Player ' || :number, 'First ' || :number, 'Last ' || :number, 'player' || :number || '@example.org')
        RETURNING PLAYER_ID INTO :playerId;
        IF (number = 0) THEN
            firstPlayer = playerId;
        number = number + 1;
    END

    number = 0;
    WHILE (number < tournaments) DO
    BEGIN
        buyIn = 10 + 5 * MOD(number, 4);
        INSERT INTO TOURNAMENT (TOURNAMENT_NAME, TOURNAMENT_PLAYERS, TOURNAMENT_BUYIN, TOURNAMENT_PRICETOTAL,
                                TOURNAMENT_START, TOURNAMENT_END)
        VALUES ('Friday Cup ' || :number, :entrants, :buyIn, :buyIn * :entrants,
                CAST('2010-01-01 20:00:00' AS DATE) + :number, CAST('2010-01-01 23:30:00' AS DATE) + :number)
        RETURNING TOURNAMENT_ID INTO :tournamentId;

        -- 101 * entrant differs for every entrant modulo the number of players: 20 different players.
        entrant = 0;
        WHILE (entrant < entrants) DO
        BEGIN
            playerId = firstPlayer + MOD(number * 7 + entrant * 101, players);
            spent = buyIn * (1 + MOD(number + entrant, 3));
            won = CASE entrant WHEN 0 THEN buyIn * entrants * 0.5 WHEN 1 THEN buyIn * entrants * 0.3
                               WHEN 2 THEN buyIn * entrants * 0.2 + 0.25 ELSE 0 END;
            INSERT INTO RESULT (TOURNAMENT_ID, PLAYER_ID, RESULT_FINISH, RESULT_SPENT, RESULT_WON)
            VALUES (:tournamentId, :playerId, :entrant + 1, :spent, :won);
            entrant = entrant + 1;
        END
        number = number + 1;
    END
END^

SET TERM ; ^
COMMIT;
