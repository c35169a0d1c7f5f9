// Order states, add-on commands, branches and authorisation codes: keys and rows character by
// character on SQLite and on PostgreSQL.

#include "Conexiones.h"
#include "EmpresaDePrueba.h"
#include "OtrasTablas.h"
#include "Recordset.h"

#include <gtest/gtest.h>

namespace {

// Checks the key, then takes each case through ArmoAutorizacion and back through LeoAutorizacion.
// The row holds the first number in eight digits, two blanks, the last number in eight digits, two
// blanks and the code in fifteen positions, 35 in all.
TEST(OtrasTablas, AutorizacionClaveYNumeros)
{
    struct Caso
    {
        const char *pais, *desde, *hasta, *codigo;
        const char *numeros; // positions 1-35 of the row; empty: refused
    };
    // With a blank country, 12x is read as 12, an empty upper number becomes zeros, and the code
    // is cut to its last fourteen digits and padded with zeros: 123 becomes 00000000000123 and a
    // blank. With country B the code is kept as text, left-aligned, so 12-34 passes, but 12A is
    // refused. A number of nine digits does not fit its eight positions and is refused as well.
    const Caso casos[] = {
        {"", "12x", "", "123", "00000012  00000000  00000000000123 "},
        {"", "1", "500", "123456789012345", "00000001  00000500  23456789012345 "},
        {"B", "1", "2", "12-34", "00000001  00000002  12-34          "},
        {"B", "1", "2", "12A", ""},
        {"", "123456789", "1", "1", ""},
    };
    OtrasTablas::Autorizacion a{
        QStringLiteral("FC"), QStringLiteral("3"), QStringLiteral("A"), {}, {}, {}, {},
        QDate(2027, 3, 31)};
    // The key ends in one character for the sequence: an empty sequence gives 0, and the 12 set
    // next gives its last digit, 2.
    EXPECT_EQ(OtrasTablas::ClaveAutorizacion(a), QStringLiteral("SI271FC0003A0"));
    a.secuencia = QStringLiteral("12");
    EXPECT_EQ(OtrasTablas::ClaveAutorizacion(a), QStringLiteral("SI271FC0003A2"));
    for (const Caso &c : casos) {
        // Adds the code of the case to any failure inside the loop, since the same assertions run
        // for every row of the table.
        SCOPED_TRACE(c.codigo);
        a.desde = QString::fromLatin1(c.desde);
        a.hasta = QString::fromLatin1(c.hasta);
        a.codigo = QString::fromLatin1(c.codigo);
        QString error;
        const auto f = OtrasTablas::ArmoAutorizacion(a, {}, QString::fromLatin1(c.pais), error);
        // An empty expected text marks a refused case. It must return no row and also explain why
        // in error; the checks below need a row, so the loop moves on.
        if (!*c.numeros) {
            EXPECT_FALSE(f);
            EXPECT_FALSE(error.isEmpty());
            continue;
        }
        ASSERT_TRUE(f) << error.toStdString();
        EXPECT_EQ(f->left(35), QString::fromLatin1(c.numeros));
        // The expiry date takes ten characters from position 40, counted from zero, as day, month
        // and year.
        EXPECT_EQ(f->mid(40, 10), QStringLiteral("31/03/2027"));
        // The row is read back with its own key, because the type, branch and letter are not in
        // the 35 positions checked above. The branch typed as 3 therefore returns as 0003.
        // ClaveAutorizacion needs no qualifier here: it is found through the namespace of its
        // argument.
        const OtrasTablas::Autorizacion leida =
            OtrasTablas::LeoAutorizacion(ClaveAutorizacion(a), *f, QString::fromLatin1(c.pais));
        EXPECT_EQ(leida.vencimiento, a.vencimiento);
        EXPECT_EQ(leida.sucursal, QStringLiteral("0003"));
    }
    QString error;
    a.vencimiento = {};
    EXPECT_FALSE(OtrasTablas::ArmoAutorizacion(a, {}, {}, error)) << "no expiry, no row";
}

class OtrasTablasEnBase : public EmpresaDePrueba
{
protected:
    // Returns the five columns in the order of the SELECT, or an empty list when the key has no
    // row. The tests use isEmpty to ask whether a row exists, and may call first only where they
    // expect one.
    QStringList columnas(const QString &clave)
    {
        const Recordset rst =
            LecturaDe(Gestion(),
                      QStringLiteral("SELECT FUNCION, ALFA01, ALFA02, ALFA08, ALFA09 FROM TABLAS "
                                     "WHERE CLAVE=?"),
                      {clave});
        if (rst.Eof())
            return {};
        QStringList valores;
        for (const char *c : {"FUNCION", "ALFA01", "ALFA02", "ALFA08", "ALFA09"})
            valores << rst.Texto(QString::fromLatin1(c));
        return valores;
    }
};

// Order states, branches and add-on commands share the table TABLAS and are told apart by the
// start of the key: SI041, SI261 and SI461.
TEST_P(OtrasTablasEnBase, EstadoSucursalYComplemento)
{
    // An order state keeps what the row holds past position 37; its copies are the values.
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION,ALFA09) VALUES (?,?,?)"),
        {QStringLiteral("SI041 P"),
         QString(QString(37, QLatin1Char(' ')) + QStringLiteral("RESTO")),
         QStringLiteral("viejo")}));
    OtrasTablas::EstadoPedido e;
    e.codigo = QStringLiteral("P");
    e.descripcion = QStringLiteral("Pendiente");
    e.facturar = QStringLiteral("N");
    e.bloqueaEliminacion = true;
    ASSERT_TRUE(OtrasTablas::GraboEstado(e, QStringLiteral("Estados Pedido")));
    // The description fills 30 positions, then come seven one-character flags, then RESTO from
    // position 37 untouched. The first flag is the N of facturar and the last the S of
    // bloqueaEliminacion; the five between come from fields this test leaves at their defaults.
    // The old text in ALFA09 must go, as that column is a copy of a value that is now empty.
    EXPECT_EQ(
        columnas(QStringLiteral("SI041 P")),
        (QStringList{QStringLiteral("Pendiente").leftJustified(30) + QStringLiteral("NRDINNSRESTO"),
                     QStringLiteral("Pendiente"), QStringLiteral("N"), QStringLiteral("S"),
                     QString()}));
    EXPECT_EQ(
        OtrasTablas::LeoEstado(QStringLiteral(" P"), columnas(QStringLiteral("SI041 P")).first())
            .facturar,
        QStringLiteral("N"));

    // A branch typed "1" is the branch "0001" that the voucher routines look up.
    bool insertada = false;
    OtrasTablas::Sucursal s{QStringLiteral("1"), QStringLiteral("Casa central"), true, true};
    // Both class flags are set, which a branch may not have: the save is refused with one message.
    // Clearing claseE is enough for the next attempt to pass.
    EXPECT_FALSE(OtrasTablas::GraboSucursal(s, QStringLiteral("Sucursales"), insertada));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    s.claseE = false;
    ASSERT_TRUE(OtrasTablas::GraboSucursal(s, QStringLiteral("Sucursales"), insertada));
    EXPECT_TRUE(insertada);
    // The description fills 34 positions and the two class flags follow: S for claseAyB, N for
    // claseE.
    EXPECT_EQ(columnas(QStringLiteral("SI2610001")).first(),
              QStringLiteral("Casa central").leftJustified(34) + QStringLiteral("SN"));
    // Saving the same branch again finds the row 0001 from the typed 1 and updates it, so
    // insertada goes back to false. A caller can rely on it to tell a new branch from an edited
    // one.
    ASSERT_TRUE(OtrasTablas::GraboSucursal(s, QStringLiteral("Sucursales"), insertada));
    EXPECT_FALSE(insertada);

    // A command with quotes and wildcards is stored as typed.
    const OtrasTablas::Complemento c{QStringLiteral("3"), QStringLiteral("Planilla"),
                                     QStringLiteral("abrir '%P%' 100%_listo")};
    ASSERT_TRUE(OtrasTablas::GraboComplemento(c, QStringLiteral("Complementos")));
    // The sequence is right-aligned in two positions, so command 3 is stored under SI461, a blank
    // and 3; the delete below has to give the key with that blank.
    const QString f = columnas(QStringLiteral("SI461 3")).first();
    EXPECT_EQ(OtrasTablas::LeoComplemento(QStringLiteral(" 3"), f).programa, c.programa);
    ASSERT_TRUE(OtrasTablas::Elimino(QStringLiteral("SI461 3"), QStringLiteral("Complementos")));
    EXPECT_TRUE(columnas(QStringLiteral("SI461 3")).isEmpty());
    // Deleting the command must not reach other rows of the shared table.
    EXPECT_FALSE(columnas(QStringLiteral("SI2610001")).isEmpty());
}

TMOX_MOTORES_DE_PRUEBA(OtrasTablasEnBase);

} // namespace
