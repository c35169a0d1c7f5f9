// The import of interchange files into the accounting database, a second database on its own
// connection: the checking pass and its questions, the posting transaction with the masters and
// the rejects file, the entry numbers proposed; on SQLite and on PostgreSQL.

#include "Conexiones.h"
#include "ContabilidadDePrueba.h"
#include "DatosGeneralesDePrueba.h"
#include "EmpresaActual.h"
#include "EmpresaDePrueba.h"
#include "Recordset.h"
#include "RegistroAsiento.h"
#include "RutinasDorselCentrosCostos.h"
#include "RutinasPemrinAsientos.h"

#include <QFile>
#include <QSqlError>

#include <gtest/gtest.h>

namespace {

using namespace RutinasPemrin;
using Dialogos::Respuesta;

// The date shared by nearly all entries; it lies inside the open period that one of the tests sets
// to January 2026.
const QDate kEnero(2026, 1, 15);

// Builds a line with every field an import needs except the voucher code, which tests set when
// they want it. The entry number is repeated in the text, so a renumbered entry can still be
// traced to the one it came from.
LineaAsiento renglon(const QDate &fecha, const QString &asiento, int rng, const QString &cuenta,
                     const QString &dh, double local, double extr = 0, const QString &centro = {})
{
    LineaAsiento l;
    l.Fecha = fecha;
    l.Asiento = asiento;
    l.Renglon = rng;
    l.Cuenta = cuenta;
    l.CCosto = centro;
    l.DH = dh;
    l.ImpLocal = local;
    l.ImpExtr = extr;
    // The rate follows from the two amounts: 1000 local over 8 foreign gives 125, the figure the
    // version 5 and 6 tests look for.
    l.Cotizacion = CotizacionImplicita(local, extr);
    l.Concepto = QStringLiteral("Renglón ") + QString::number(rng);
    l.Texto = QStringLiteral("Asiento ") + asiento;
    l.Reversion = QStringLiteral("N");
    l.Origen = QStringLiteral("MF");
    return l;
}

// Adds an accounting database to the company database of the base fixture. The import works
// through globals, the accounting connection, the company folder and the general data, so SetUp
// fills them and TearDown clears them for the next test.
class ImportacionAsientos : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // The base SetUp can skip or fail without stopping this function, and base must be ready
        // before the accounting database is built on it.
        if (IsSkipped() || HasFatalFailure())
            return;
        contable = std::make_unique<ContabilidadDePrueba>(*base);
        contable->Abro();
        // A fatal failure inside the helper returns only from the helper, so it is looked for
        // again before going on.
        if (HasFatalFailure())
            return;
        // The import is given no path for its rejects; the tests look for that file in this same
        // folder.
        DirectorioEmpresaActual = base->carpeta();
        // The cleaning must come before the prefix is set, or it would wipe it.
        LimpioDatosGenerales();
        DatosGenerales.PeriodoFondos.Prefijo = QStringLiteral("MF");
    }
    // Undoes SetUp in reverse: the connection goes first, then the accounting database behind it,
    // and the company database last, since the accounting one was built on it.
    void TearDown() override
    {
        ConexionContabilidad.reset();
        contable.reset();
        DirectorioEmpresaActual.clear();
        LimpioDatosGenerales();
        EmpresaDePrueba::TearDown();
    }

    // Every call rewrites the same ACFDOS.DAT, so a path returned earlier then points to the new
    // content. An empty list leaves a file of zero bytes. The checks are EXPECT because a fatal
    // assertion can't be used in a function that returns a value.
    QString archivo(int version, const QList<LineaAsiento> &lineas)
    {
        const QString ruta = base->carpeta() + QStringLiteral("ACFDOS.DAT");
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        for (const LineaAsiento &l : lineas)
            EXPECT_TRUE(GraboRegistroAsiento(f, version, l));
        return ruta;
    }
    // A missing file and an empty one both give an empty array; a test that cares about the
    // difference has to ask QFile::exists.
    QByteArray bytes(const QString &ruta)
    {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString rechazos() const { return base->carpeta() + QStringLiteral("ACRECH.DAT"); }
    // Plants a rejects file from an earlier import, to see whether a later one replaces it or
    // leaves it as it was.
    void escriboRechazos(const QByteArray &contenido)
    {
        QFile f(rechazos());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(contenido);
    }

    // A failed statement ends only this helper; the calling test goes on with the failure
    // recorded, so the message carries the statement and the database's error.
    void ejecutoContable(const QString &sentencia, const QVariantList &valores = {})
    {
        ASSERT_TRUE(ConexionContabilidad->Execute(sentencia, valores))
            << sentencia.toStdString() << ": "
            << ConexionContabilidad->ErrDescription().toStdString();
    }
    // The account is postable and, by default, asks for no cost centre, so a line without one
    // raises no question.
    void cuenta(const QString &nro, const QString &genCCosto = QStringLiteral("N"))
    {
        ejecutoContable(
            QStringLiteral("INSERT INTO CUENTAS (NROCUENTA,NOMCUENTA,GENCCOSTO,"
                           "GENANEGOC,IMPUTABLE,IMPUTABLEO) VALUES (?,?,?,'N','S','S')"),
            {nro, QString(QStringLiteral("Cuenta ") + nro), genCCosto});
    }
    // Writes a header with no lines. The text "previo" tells these entries from the imported ones,
    // whose text starts with "Asiento".
    void cabecera(const QDate &fecha, const QString &asiento)
    {
        ejecutoContable(QStringLiteral("INSERT INTO ASIENTOC (FECHA,ASIENTO,TEXTO) VALUES (?,?,?)"),
                        {fecha, asiento, QStringLiteral("previo")});
    }
    // The rows a query answers, each as its columns' texts joined by "|".
    QStringList filas(const QString &sentencia)
    {
        Recordset rst = LecturaDe(*ConexionContabilidad, sentencia);
        QStringList salida;
        for (; !rst.Eof(); rst.MoveNext()) {
            QStringList columnas;
            // NULL is spelled out so that a column left without a value is not mistaken for one
            // holding an empty text.
            for (int i = 0; i < rst.FieldCount(); ++i)
                columnas << (rst.Fields(i).isNull() ? QStringLiteral("NULL")
                                                    : rst.Fields(i).toString());
            salida << columnas.join(QLatin1Char('|'));
        }
        return salida;
    }
    // Every row of the tables an import writes, to compare before and after.
    QStringList todo()
    {
        // The rows of six tables go into one list, masters first and entries last, so a single
        // comparison shows whether an import left anything behind in any of them.
        QStringList salida;
        for (const char *sentencia :
             {"SELECT NROCUENTA, GENCCOSTO FROM CUENTAS ORDER BY NROCUENTA",
              "SELECT CCOSTO FROM CCOSTOS ORDER BY CCOSTO", "SELECT CCOSTO FROM CCOSTO2",
              "SELECT CLAVE FROM TABLASC ORDER BY CLAVE",
              "SELECT ASIENTO, TEXTO FROM ASIENTOC ORDER BY ASIENTO",
              "SELECT ASIENTO, RNG FROM ASIENTOI ORDER BY ASIENTO, RNG"})
            salida << filas(QString::fromLatin1(sentencia));
        return salida;
    }
    // Comparing the whole list checks the count and order of the questions along with their
    // wording.
    QStringList textos() const
    {
        QStringList salida;
        for (const Dialogos::Mensaje &m : dialogos.mostrados())
            salida << m.texto;
        return salida;
    }

    // Built on the company database and released in TearDown before it.
    std::unique_ptr<ContabilidadDePrueba> contable;
};

TEST_P(ImportacionAsientos, ArchivoVacioFaltanteOIncompleto)
{
    // A file without records is a successful import with nothing to do, not an error.
    const QString vacio = archivo(6, {});
    EXPECT_TRUE(ImportoAsientosContables(QStringLiteral("MF"), QStringLiteral("6"), vacio, false));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());

    QFile corto(vacio);
    ASSERT_TRUE(corto.open(QIODevice::WriteOnly));
    // A version 6 record takes 582 bytes, so 100 are only a fragment, and the first byte alone
    // does not make it one.
    corto.write(QByteArray(100, '6'));
    corto.close();
    // Less than a record is no record: nothing to post and nothing to say.
    EXPECT_TRUE(ImportoAsientosContables(QStringLiteral("MF"), QStringLiteral("6"), vacio, false));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());

    dialogos.olvido();
    // Unlike an empty file, a missing one fails and says so once.
    EXPECT_FALSE(ImportoAsientosContables(QStringLiteral("MF"), QStringLiteral("6"),
                                          base->carpeta() + QStringLiteral("NOESTA.DAT"), false));
    EXPECT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_FALSE(ImportoAsientosContables(QStringLiteral("MF"), QStringLiteral("3"), vacio, false))
        << "version 3 is written only";

    dialogos.olvido();
    // Only the database is closed; the connection object remains, so the import can see it is
    // closed. It returns false without a message, and the next number comes back empty.
    ConexionContabilidad->CloseDB();
    EXPECT_FALSE(ImportoAsientosContables(QStringLiteral("MF"), QStringLiteral("6"), vacio, false));
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_TRUE(ProximoNumeroAsiento(kEnero, QStringLiteral("MF0001")).isEmpty());
}

TEST_P(ImportacionAsientos, Version6AceptaSieteYRechazaOtroCaracter)
{
    cuenta(QStringLiteral("1101"));
    const QString ruta = archivo(6, {renglon(kEnero, QStringLiteral("MF0001"), 1,
                                             QStringLiteral("1101"), QStringLiteral("D"), 100),
                                     renglon(kEnero, QStringLiteral("MF0001"), 2,
                                             QStringLiteral("1101"), QStringLiteral("H"), 100)});
    QByteArray datos = bytes(ruta);
    // The first byte of a record is its version mark. An import asked for version 6 also takes
    // records marked 7.
    datos[0] = '7';
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(datos);
    f.close();
    ASSERT_TRUE(ImportoAsientosContables(QStringLiteral("MF"), QStringLiteral("6"), ruta, false));
    // Credits are stored in the signed column with their sign reversed: H for 100 gives -100.
    EXPECT_EQ(
        filas(QStringLiteral("SELECT ASIENTO, RNG, DH, IMPSLOCAL FROM ASIENTOI ORDER BY RNG")),
        (QStringList{QStringLiteral("MF0001|1|D|100"), QStringLiteral("MF0001|2|H|-100")}));

    // Records follow each other with no separator, so offset 582 is the first byte of the second
    // one. The first record stays good and only the second has a strange mark.
    datos[582] = '8';
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(datos);
    f.close();
    const QStringList antes = todo();
    cabecera(kEnero, QStringLiteral("XX0001")); // keeps the first entry from being rejected
    // The entry posted above has to go, or the import would stop to ask about an existing entry
    // and the single message expected below would not hold.
    ejecutoContable(QStringLiteral("DELETE FROM ASIENTOC WHERE ASIENTO = 'MF0001'"));
    ejecutoContable(QStringLiteral("DELETE FROM ASIENTOI"));
    const QStringList sinAsientos = todo();
    dialogos.olvido();
    EXPECT_FALSE(ImportoAsientosContables(QStringLiteral("MF"), QStringLiteral("6"), ruta, false));
    EXPECT_EQ(textos(), QStringList{QStringLiteral("El Formato No Coincide")});
    // The first record was acceptable, so equal tables show that the refusal of the second leaves
    // nothing of the entry behind.
    EXPECT_EQ(todo(), sinAsientos);
    // Confirms that the first import did change the tables, so the snapshots are able to show a
    // difference.
    EXPECT_NE(antes, sinAsientos);
}

TEST_P(ImportacionAsientos, ElControlPasaPorAltoOtraVersionYElPosteoLaRechaza)
{
    const QString ruta = archivo(6, {renglon(kEnero, QStringLiteral("MF0001"), 1,
                                             QStringLiteral("1101"), QStringLiteral("D"), 100),
                                     renglon(kEnero, QStringLiteral("MF0001"), 2,
                                             QStringLiteral("5101"), QStringLiteral("H"), 100)});
    QByteArray datos = bytes(ruta);
    // Only the first record is marked. Neither account exists, yet just 5101 is asked about below,
    // because the checking pass never gets to look at 1101.
    datos[0] = '8';
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(datos);
    f.close();
    // The checking pass goes on to the next record and asks about its account; the posting
    // pass stops at the first record.
    dialogos.respondo(Respuesta::Si);
    EXPECT_FALSE(ImportoAsientosContables(QStringLiteral("MF"), QStringLiteral("6"), ruta, false));
    EXPECT_EQ(textos(), (QStringList{QStringLiteral("Cuenta 5101 No Existe. \nDesea agregar las "
                                                    "Cuentas Inexistentes?"),
                                     QStringLiteral("El Formato No Coincide")}));
    // The account was accepted, but the entry was still refused, so no line may remain.
    EXPECT_TRUE(filas(QStringLiteral("SELECT ASIENTO FROM ASIENTOI")).isEmpty());
}

TEST_P(ImportacionAsientos, Version5AgregaSinPreguntarYDerivaLaCotizacion)
{
    // This entry already exists, so its line in the file must go to the rejects; version 5 does
    // that without asking.
    cabecera(kEnero, QStringLiteral("MF0002"));
    LineaAsiento conCentro = renglon(kEnero, QStringLiteral("MF0001"), 1, QStringLiteral("5101"),
                                     QStringLiteral("D"), 1000, 8, QStringLiteral("0102"));
    // The code is unknown to the accounting database, which lets the test show that version 5 does
    // not add it.
    conCentro.Codigo = QStringLiteral("FC");
    LineaAsiento existente = renglon(kEnero, QStringLiteral("MF0002"), 1, QStringLiteral("5101"),
                                     QStringLiteral("D"), 5);
    const QString ruta = archivo(5, {conCentro, existente});
    // Old content longer than the one record to be rejected: if the file were overwritten without
    // being cut, a tail of x would remain.
    escriboRechazos(QByteArray(1000, 'x'));
    // The origin passed here differs from the MF written in the lines; the header ends with PR, so
    // the argument wins.
    ASSERT_TRUE(ImportoAsientosContables(QStringLiteral("PR"), QStringLiteral("5"), ruta, false));
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << textos().join(QLatin1Char('\n')).toStdString();
    // The new account gets S for cost centres because the line that brought it in carries one. The
    // version 6 test with a line that has none gets N.
    EXPECT_EQ(
        filas(QStringLiteral("SELECT NROCUENTA, GENCCOSTO, GENANEGOC, IMPUTABLEO FROM CUENTAS")),
        QStringList{QStringLiteral("5101|S|N|S")});
    // A centre added in silence has a dot for a name and is marked as not postable.
    EXPECT_EQ(filas(QStringLiteral("SELECT CCOSTO, NOMBRE, IMPUTABLEO FROM CCOSTOS")),
              QStringList{QStringLiteral("0102|.|N")});
    // The rate is 1000 / 8 = 125, the area and the tax rate that the line lacks are stored as
    // NULL, and both remaining dates take the date of the entry.
    EXPECT_EQ(filas(QStringLiteral("SELECT CCOSTO, ANEGOC, COTIZACION, TASAIVA, FAJUSTE, FECHAMOV "
                                   "FROM ASIENTOI WHERE ASIENTO = 'MF0001'")),
              QStringList{QStringLiteral("0102|NULL|125|NULL|2026-01-15|2026-01-15")});
    EXPECT_EQ(filas(QStringLiteral("SELECT ORIGEN, TEXTO FROM ASIENTOC WHERE ASIENTO = 'MF0001'")),
              QStringList{QStringLiteral("PR|Asiento MF0001")});
    EXPECT_TRUE(filas(QStringLiteral("SELECT CLAVE FROM TABLASC")).isEmpty())
        << "version 5 never adds voucher codes";
    EXPECT_EQ(bytes(rechazos()), ArmoRegistro(5, existente, nullptr).value())
        << "only this import's rejects, the older file's tail gone";
}

TEST_P(ImportacionAsientos, LetraCAnulaLaMonedaExtranjera)
{
    // With this letter the foreign amounts are stored as zero in both versions.
    DatosGenerales.PeriodoFondos.TipoContab = QStringLiteral("C");
    cuenta(QStringLiteral("1101"));
    const LineaAsiento l = renglon(kEnero, QStringLiteral("MF0001"), 1, QStringLiteral("1101"),
                                   QStringLiteral("D"), 1000, 8);
    ASSERT_TRUE(ImportoAsientosContables(QStringLiteral("MF"), QStringLiteral("5"), archivo(5, {l}),
                                         false));
    // A new number is needed because MF0001 was posted by the version 5 import just above.
    LineaAsiento seis = l;
    seis.Asiento = QStringLiteral("MF0002");
    ASSERT_TRUE(ImportoAsientosContables(QStringLiteral("MF"), QStringLiteral("6"),
                                         archivo(6, {seis}), false));
    // The rates differ by version: version 5 works it out from the amounts, and a foreign amount
    // set to zero leaves 0, while version 6 keeps the 125 written in the record.
    EXPECT_EQ(filas(QStringLiteral("SELECT ASIENTO, IMPEXTR, IMPSEXTR, COTIZACION FROM ASIENTOI "
                                   "ORDER BY ASIENTO")),
              (QStringList{QStringLiteral("MF0001|0|0|0"), QStringLiteral("MF0002|0|0|125")}));
}

TEST_P(ImportacionAsientos, GruposSeparadosSonUnAsientoYRenumerar)
{
    cuenta(QStringLiteral("1101"));
    // The number is taken, so renumbering has to start at MF0002.
    cabecera(kEnero, QStringLiteral("MF0001"));
    const QString c = QStringLiteral("1101");
    // The lines of MF0001 are split by one of MF0007. Grouping only neighbours would make three
    // entries out of two.
    const QString ruta =
        archivo(6, {renglon(kEnero, QStringLiteral("MF0001"), 1, c, QStringLiteral("D"), 1),
                    renglon(kEnero, QStringLiteral("MF0007"), 1, c, QStringLiteral("D"), 2),
                    renglon(kEnero, QStringLiteral("MF0001"), 2, c, QStringLiteral("H"), 1)});
    ASSERT_TRUE(ImportoAsientosContables(QStringLiteral("MF"), QStringLiteral("6"), ruta, true));
    EXPECT_TRUE(dialogos.mostrados().isEmpty()) << "renumbering asks nothing about entries";
    // New numbers follow the order in which entries first appear in the file: MF0001 becomes
    // MF0002 and MF0007 becomes MF0003, as the texts show.
    EXPECT_EQ(filas(QStringLiteral("SELECT ASIENTO, TEXTO FROM ASIENTOC ORDER BY ASIENTO")),
              (QStringList{QStringLiteral("MF0001|previo"), QStringLiteral("MF0002|Asiento MF0001"),
                           QStringLiteral("MF0003|Asiento MF0007")}));
    EXPECT_EQ(filas(QStringLiteral("SELECT ASIENTO, RNG FROM ASIENTOI ORDER BY ASIENTO, RNG")),
              (QStringList{QStringLiteral("MF0002|1"), QStringLiteral("MF0002|2"),
                           QStringLiteral("MF0003|1")}));
}

TEST_P(ImportacionAsientos, AsientoExistenteSinRenumerar)
{
    cuenta(QStringLiteral("1101"));
    cabecera(kEnero, QStringLiteral("MF0001"));
    const LineaAsiento viejo = renglon(kEnero, QStringLiteral("MF0001"), 1, QStringLiteral("1101"),
                                       QStringLiteral("D"), 1);
    const LineaAsiento nuevo = renglon(kEnero, QStringLiteral("MF0002"), 1, QStringLiteral("1101"),
                                       QStringLiteral("D"), 2);
    const QString ruta = archivo(6, {viejo, nuevo});
    // A No ends the whole import, so MF0002 is not posted either, although nothing is wrong with
    // it.
    dialogos.respondo(Respuesta::No);
    EXPECT_FALSE(ImportoAsientosContables(QStringLiteral("MF"), QStringLiteral("6"), ruta, false));
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Asiento 20260115 MF0001 Ya Existe.\n"
                                                   "Continua Importación?")});
    EXPECT_EQ(filas(QStringLiteral("SELECT ASIENTO FROM ASIENTOC")),
              QStringList{QStringLiteral("MF0001")});
    // An import that stops at a question writes no rejects file, not even an empty one.
    EXPECT_FALSE(QFile::exists(rechazos()));

    dialogos.respondo(Respuesta::Si);
    ASSERT_TRUE(ImportoAsientosContables(QStringLiteral("MF"), QStringLiteral("6"), ruta, false));
    // With a Yes the existing entry is passed over and the new one is posted.
    EXPECT_EQ(filas(QStringLiteral("SELECT ASIENTO, RNG FROM ASIENTOI")),
              QStringList{QStringLiteral("MF0002|1")});
    // The rejected line is written as a full version 6 record, identical to the one in the input.
    EXPECT_EQ(bytes(rechazos()), ArmoRegistro(6, viejo, nullptr).value());
}

TEST_P(ImportacionAsientos, FueraDelPeriodoAbierto)
{
    cuenta(QStringLiteral("1101"));
    // The open period is a row of the accounting database holding its first and last day as eight
    // digits each, with two blanks between them.
    ejecutoContable(QStringLiteral("INSERT INTO TABLASC (CLAVE,FUNCION) VALUES (?,?)"),
                    {QStringLiteral("CG00107"), QStringLiteral("20260101  20260131")});
    const QDate febrero(2026, 2, 3);
    // Both February lines use an account that does not exist. If their records were checked past
    // the date, a question about 9999 would appear.
    const QList<LineaAsiento> lineas{renglon(febrero, QStringLiteral("MF0001"), 1,
                                             QStringLiteral("9999"), QStringLiteral("D"), 1),
                                     renglon(kEnero, QStringLiteral("MF0002"), 1,
                                             QStringLiteral("1101"), QStringLiteral("D"), 2),
                                     renglon(febrero, QStringLiteral("MF0003"), 1,
                                             QStringLiteral("9999"), QStringLiteral("D"), 3)};
    ASSERT_TRUE(ImportoAsientosContables(QStringLiteral("MF"), QStringLiteral("6"),
                                         archivo(6, lineas), false));
    EXPECT_EQ(textos(), QStringList{QStringLiteral("Fecha Fuera de Rango. Algunos Asientos NO "
                                                   "serán incorporados.")})
        << "once, and no question about the account of the records left out";
    dialogos.olvido();
    QList<LineaAsiento> cinco = lineas;
    // Only the January entry needs a new number, since the first import posted it; the February
    // ones were left out.
    cinco[1].Asiento = QStringLiteral("MF0004");
    ASSERT_TRUE(ImportoAsientosContables(QStringLiteral("MF"), QStringLiteral("5"),
                                         archivo(5, cinco), false));
    // Version 5 leaves out the same records without giving the warning.
    EXPECT_TRUE(dialogos.mostrados().isEmpty());
    EXPECT_EQ(filas(QStringLiteral("SELECT ASIENTO FROM ASIENTOC ORDER BY ASIENTO")),
              (QStringList{QStringLiteral("MF0002"), QStringLiteral("MF0004")}));
    // Version 5 adds missing accounts on its own, but not those of records outside the period.
    EXPECT_EQ(filas(QStringLiteral("SELECT NROCUENTA FROM CUENTAS")),
              QStringList{QStringLiteral("1101")});
}

TEST_P(ImportacionAsientos, CodigosEnBlancoVanAWYA)
{
    // The account asks for a cost centre and the first line has none, which is what brings up the
    // question about WYA.
    cuenta(QStringLiteral("1101"), QStringLiteral("S"));
    const QString ruta = archivo(
        6, {renglon(kEnero, QStringLiteral("MF0001"), 1, QStringLiteral("1101"),
                    QStringLiteral("D"), 1),
            renglon(kEnero, QStringLiteral("MF0001"), 2, QString(), QStringLiteral("H"), 1)});
    // Two answers are needed, in the order of the records: the cost centre of the first line, then
    // the account of the second.
    dialogos.respondo(Respuesta::Si);
    dialogos.respondo(Respuesta::Si);
    ASSERT_TRUE(ImportoAsientosContables(QStringLiteral("MF"), QStringLiteral("6"), ruta, false));
    EXPECT_EQ(textos(),
              (QStringList{QStringLiteral("C. Costo WYA No Existe. \nDesea agregar los C. Costo "
                                          "Inexistentes?"),
                           QStringLiteral("Cuenta WYA No Existe. \nDesea agregar las Cuentas "
                                          "Inexistentes?")}));
    // The blank account is stored as WYA, while the blank centre stays NULL in the line even
    // though a centre WYA was added to its table.
    EXPECT_EQ(filas(QStringLiteral("SELECT RNG, CUENTA, CCOSTO FROM ASIENTOI ORDER BY RNG")),
              (QStringList{QStringLiteral("1|1101|NULL"), QStringLiteral("2|WYA|NULL")}));
    EXPECT_EQ(filas(QStringLiteral("SELECT CCOSTO FROM CCOSTOS")),
              QStringList{QStringLiteral("WYA")});
    // The added account takes N because the line that brought it in has no centre; 1101 keeps its
    // S.
    EXPECT_EQ(filas(QStringLiteral("SELECT NROCUENTA, GENCCOSTO FROM CUENTAS ORDER BY NROCUENTA")),
              (QStringList{QStringLiteral("1101|S"), QStringLiteral("WYA|N")}));
}

TEST_P(ImportacionAsientos, UnNoALasPreguntasNoDejaNadaAgregado)
{
    // Account, centre and voucher code are all unknown, so this one line raises three questions in
    // that order.
    LineaAsiento l = renglon(kEnero, QStringLiteral("MF0001"), 1, QStringLiteral("5101"),
                             QStringLiteral("D"), 1, 0, QStringLiteral("0102"));
    l.Codigo = QStringLiteral("FC");
    const QString ruta = archivo(6, {l});
    dialogos.respondo(Respuesta::Si); // the account
    dialogos.respondo(Respuesta::No); // the cost centre
    EXPECT_FALSE(ImportoAsientosContables(QStringLiteral("MF"), QStringLiteral("6"), ruta, false));
    EXPECT_EQ(dialogos.mostrados().size(), 2);
    EXPECT_TRUE(filas(QStringLiteral("SELECT NROCUENTA FROM CUENTAS")).isEmpty())
        << "an account the user accepted is not left behind by an import that did not run";

    // A voucher code named in neither family of the company's codes cannot be added.
    dialogos.olvido();
    for (int i = 0; i < 3; ++i)
        dialogos.respondo(Respuesta::Si);
    // All three questions are accepted and the import still fails, because the code has no name to
    // be added with; the last message tells so.
    EXPECT_FALSE(ImportoAsientosContables(QStringLiteral("MF"), QStringLiteral("6"), ruta, false));
    EXPECT_EQ(dialogos.mostrados().last().texto,
              QStringLiteral("No se pudo Agregar el C.Comprobante."));
    EXPECT_EQ(dialogos.mostrados().last().titulo, QStringLiteral("Control Importación"));

    // This row goes to the company's database, not to the accounting one: the import looks there
    // for the name of a code.
    ejecuto(QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI341FC','Factura de "
                           "compra larga')"));
    dialogos.olvido();
    for (int i = 0; i < 3; ++i)
        dialogos.respondo(Respuesta::Si);
    ASSERT_TRUE(ImportoAsientosContables(QStringLiteral("MF"), QStringLiteral("6"), ruta, false));
    // The name is cut to 15 characters, "Factura de comp", padded to 30, followed by the flags and
    // padded to 100 in all. Readers by position depend on those widths.
    EXPECT_EQ(filas(QStringLiteral("SELECT CLAVE, FUNCION FROM TABLASC")),
              QStringList{QStringLiteral("CG011FC|") +
                          QString(QStringLiteral("Factura de comp").leftJustified(30) +
                                  QStringLiteral("N   NNNNNNNNN"))
                              .leftJustified(100)})
        << "name from the value codes when the voucher codes lack it";
}

TEST_P(ImportacionAsientos, UnaFallaAMitadNoCambiaNada)
{
    cuenta(QStringLiteral("1101"));
    cabecera(kEnero, QStringLiteral("MF0001"));
    escriboRechazos(QByteArray("rechazos anteriores"));
    // The file raises three questions: MF0001 already exists, account 5101 is missing and so is
    // centre 77.
    const QString ruta =
        archivo(6, {renglon(kEnero, QStringLiteral("MF0001"), 1, QStringLiteral("1101"),
                            QStringLiteral("D"), 1),
                    renglon(kEnero, QStringLiteral("MF0002"), 1, QStringLiteral("5101"),
                            QStringLiteral("D"), 1, 0, QStringLiteral("77")),
                    renglon(kEnero, QStringLiteral("MF0002"), 2, QStringLiteral("1101"),
                            QStringLiteral("H"), 1)});
    const QStringList antes = todo();
    int renglones = 0;
    // The interceptor sees each statement before it runs. It counts only insertions into the lines
    // table and makes the second fail, when a line and the new masters are already written inside
    // the transaction; an empty result lets the statement through.
    ConexionContabilidad->setInterceptor([&](const QString &sentencia) -> std::optional<QSqlError> {
        if (sentencia.startsWith(QStringLiteral("INSERT INTO ASIENTOI")) && ++renglones == 2)
            return QSqlError(QStringLiteral("falla de prueba"), {}, QSqlError::StatementError);
        return std::nullopt;
    });
    for (int i = 0; i < 3; ++i)
        dialogos.respondo(Respuesta::Si);
    EXPECT_FALSE(ImportoAsientosContables(QStringLiteral("MF"), QStringLiteral("6"), ruta, false));
    // Proves the import got as far as the second line and stopped there. Without it, a failure at
    // an earlier step would pass the checks below as well.
    EXPECT_EQ(renglones, 2);
    EXPECT_EQ(todo(), antes) << "no entry, account or cost centre left";
    // The rejects file of the previous import is left as it was, although this one had already
    // found an entry to reject.
    EXPECT_EQ(bytes(rechazos()), QByteArray("rechazos anteriores"));

    // The function refers to local variables of this test, and the retry has to run without the
    // failure.
    ConexionContabilidad->setInterceptor({});
    // Nothing was kept from the failed attempt, so the same three questions come back.
    for (int i = 0; i < 3; ++i)
        dialogos.respondo(Respuesta::Si);
    ASSERT_TRUE(ImportoAsientosContables(QStringLiteral("MF"), QStringLiteral("6"), ruta, false));
    EXPECT_EQ(filas(QStringLiteral("SELECT ASIENTO, RNG, CCOSTO FROM ASIENTOI ORDER BY RNG")),
              (QStringList{QStringLiteral("MF0002|1|77"), QStringLiteral("MF0002|2|NULL")}));
    // Exactly one version 6 record, that of MF0001, has replaced the older content.
    EXPECT_EQ(bytes(rechazos()).size(), 582);
}

TEST_P(ImportacionAsientos, PasadoElTopeDeAsientosPregunta)
{
    // One entry beyond the most an import posts before asking: a "No" undoes the whole import,
    // a "Yes" posts the others and leaves that one in the rejects file.
    cuenta(QStringLiteral("1101"));
    // The limit is 20000, so the last entry is the first one over it.
    constexpr int kAsientos = 20001;
    QList<LineaAsiento> lineas;
    lineas.reserve(kAsientos);
    // Each entry has a single line and a number padded to six digits, such as 000001. Nothing here
    // requires debits and credits of an entry to match.
    for (int i = 1; i <= kAsientos; ++i)
        lineas << renglon(kEnero, QString::number(i).rightJustified(6, QLatin1Char('0')), 1,
                          QStringLiteral("1101"), i % 2 ? QStringLiteral("D") : QStringLiteral("H"),
                          i);
    const QString ruta = archivo(6, lineas);
    escriboRechazos(QByteArray("rechazos anteriores"));
    const QString pregunta =
        QStringLiteral("Asiento 20260115 020001 Supera Tope\nContinua Importación?");
    const QString contar = QStringLiteral("SELECT COUNT(*) FROM ASIENTOC");

    dialogos.respondo(Respuesta::No);
    EXPECT_FALSE(ImportoAsientosContables(QStringLiteral("MF"), QStringLiteral("6"), ruta, false));
    EXPECT_EQ(textos(), QStringList{pregunta});
    // No header remains of the 20000 entries within the limit: the No undoes them too.
    EXPECT_EQ(filas(contar), QStringList{QStringLiteral("0")});
    EXPECT_EQ(bytes(rechazos()), QByteArray("rechazos anteriores"));

    dialogos.olvido();
    dialogos.respondo(Respuesta::Si);
    EXPECT_TRUE(ImportoAsientosContables(QStringLiteral("MF"), QStringLiteral("6"), ruta, false));
    EXPECT_EQ(textos(), QStringList{pregunta});
    // After a Yes the limit still holds, and only entry 020001 is missing.
    EXPECT_EQ(filas(contar), QStringList{QStringLiteral("20000")});
    EXPECT_TRUE(
        filas(QStringLiteral("SELECT ASIENTO FROM ASIENTOI WHERE ASIENTO = '020001'")).isEmpty());
    EXPECT_EQ(bytes(rechazos()), ArmoRegistro(6, lineas.last(), nullptr).value());
}

TEST_P(ImportacionAsientos, ProximoNumeroPorPrefijoYFecha)
{
    // With no entries, numbering starts at 1 with the configured prefix. The 42 of the number
    // passed in plays no part.
    EXPECT_EQ(ProximoNumeroAsiento(kEnero, QStringLiteral("MF0042")), QStringLiteral("MF0001"));
    // Of these three, only MF0009 counts for 15 January: XX0500 has another prefix and MF0030 is
    // dated later.
    cabecera(QDate(2026, 1, 10), QStringLiteral("MF0009"));
    cabecera(QDate(2026, 1, 10), QStringLiteral("XX0500"));
    cabecera(QDate(2026, 1, 20), QStringLiteral("MF0030"));
    EXPECT_EQ(ProximoNumeroAsiento(kEnero, QStringLiteral("MF0042")), QStringLiteral("MF0010"))
        << "the newest on or before the date, of the same prefix";
    // The day before the earliest entry, the count starts again from 1.
    EXPECT_EQ(ProximoNumeroAsiento(QDate(2026, 1, 9), QStringLiteral("MF0042")),
              QStringLiteral("MF0001"));
    DatosGenerales.PeriodoFondos.AsientoTransitorio = QStringLiteral("S");
    EXPECT_EQ(ProximoNumeroAsiento(QDate(2026, 2, 1), QStringLiteral("MF0042")),
              QStringLiteral("MF0031"))
        << "empty temporary tables fall back to the definitive ones";
    // With no prefix configured, entries of any prefix count. MF0009 and XX0500 share a date, and
    // the higher of them is continued with its own prefix.
    DatosGenerales.PeriodoFondos.Prefijo.clear();
    DatosGenerales.PeriodoFondos.AsientoTransitorio.clear();
    EXPECT_EQ(ProximoNumeroAsiento(kEnero, QStringLiteral("MF0042")), QStringLiteral("XX0501"));
}

TEST_P(ImportacionAsientos, UnAsientoSeVerificaPorNumeroYFechaEnSuTabla)
{
    cabecera(kEnero, QStringLiteral("MF0007"));
    // The temporary entries have their own header table, so the same date can hold one number here
    // and another among the definitive ones.
    ejecutoContable(QStringLiteral("INSERT INTO ASIENTTC (FECHA,ASIENTO,TEXTO) VALUES (?,?,?)"),
                    {kEnero, QStringLiteral("MF0008"), QStringLiteral("Transitorio")});
    // Blanks around the number are ignored; the date has to match exactly, as the next check
    // shows.
    EXPECT_TRUE(VerificoAsiento(kEnero, QStringLiteral(" MF0007 "), TablaAsientos::Definitivos));
    EXPECT_FALSE(
        VerificoAsiento(kEnero.addDays(1), QStringLiteral("MF0007"), TablaAsientos::Definitivos));
    EXPECT_FALSE(VerificoAsiento(kEnero, QStringLiteral("MF0008"), TablaAsientos::Definitivos));
    EXPECT_TRUE(VerificoAsiento(kEnero, QStringLiteral("MF0008"), TablaAsientos::Transitorios));
    // A number is a value of the query, never part of its text.
    EXPECT_FALSE(
        VerificoAsiento(kEnero, QStringLiteral("' OR '1'='1"), TablaAsientos::Definitivos));
    ConexionContabilidad->CloseDB();
    // A closed connection gives the same false as an entry that is not found, so callers can't
    // tell the two apart.
    EXPECT_FALSE(VerificoAsiento(kEnero, QStringLiteral("MF0007"), TablaAsientos::Definitivos));
}

TMOX_MOTORES_DE_PRUEBA(ImportacionAsientos);

// The accounting database's restrictions between accounts and cost centres or business areas.
class ControlCentrosDeCostos : public ImportacionAsientos
{
protected:
    void fila(const char *sentencia, const QVariantList &valores)
    {
        ejecutoContable(QString::fromLatin1(sentencia), valores);
    }
    // Sets the account's side of a restriction: whether it takes a centre or an area, and the text
    // the code of that centre or area has to begin with.
    void cuentaCon(const QString &nro, const QString &gen, const QString &centro,
                   const QString &genArea = QStringLiteral("N"), const QString &area = {})
    {
        fila("INSERT INTO CUENTAS (NROCUENTA,GENCCOSTO,CCOSTO,GENANEGOC,ANEGOC,IMPUTABLEO) "
             "VALUES (?,?,?,?,?,'S')",
             {nro, gen, centro, genArea, area});
    }
    // Sets the other side, the accounts a centre or area admits. The two tables share these
    // columns, and the table name is joined into the statement because a name can't be bound as a
    // value.
    void centro(const char *tabla, const QString &codigo, const QString &contcta,
                const QString &ctacont, const QString &imputable = QStringLiteral("S"))
    {
        ejecutoContable(QStringLiteral("INSERT INTO ") + QString::fromLatin1(tabla) +
                            QStringLiteral(" (CCOSTO,CONTCTA,CTACONT,IMPUTABLEO) VALUES (?,?,?,?)"),
                        {codigo, contcta, ctacont, imputable});
    }
};

TEST_P(ControlCentrosDeCostos, PrefijosDeCuentaYCentro)
{
    // The check runs with this setting; the end of the test shows that T lets a refused pair pass.
    DatosGenerales.ImpProv = QStringLiteral("C");
    cuentaCon(QStringLiteral("5101"), QStringLiteral("S"), QStringLiteral("01"));
    // Centre 0201 is accepted below although its second character is 2, so "?1" is not compared
    // place by place with the code.
    cuentaCon(QStringLiteral("5102"), QStringLiteral("S"), QStringLiteral("?1"));
    cuentaCon(QStringLiteral("4101"), QStringLiteral("N"), {});
    cuentaCon(QStringLiteral("5999"), QStringLiteral("N"), {});
    centro("CCOSTOS", QStringLiteral("0102"), QStringLiteral("N"), {});
    centro("CCOSTOS", QStringLiteral("0201"), QStringLiteral("N"), {});
    // This centre admits only accounts that begin with 5: 5999 passes and 4101 is refused, though
    // the account itself sets no condition.
    centro("CCOSTOS", QStringLiteral("9901"), QStringLiteral("S"), QStringLiteral("5"));
    // Its condition would refuse 4101, but a centre that is not postable is not read, so the pair
    // passes.
    centro("CCOSTOS", QStringLiteral("IMP"), QStringLiteral("S"), QStringLiteral("9"),
           QStringLiteral("N"));
    const struct
    {
        const char *cuenta;
        const char *centro;
        const char *mensaje; // nullptr: allowed
    } casos[] = {
        {"5101", "0102", nullptr}, {"5101", "0201", "No Coincide el Centro de Costos."},
        {"5102", "0201", nullptr}, {"4101", "9901", "No Coincide la Cuenta."},
        {"5999", "9901", nullptr}, {"4101", "IMP", nullptr}, // not postable: not read
        {"7777", "9901", nullptr},                           // no such account
    };
    for (const auto &c : casos) {
        dialogos.olvido();
        EXPECT_EQ(RutinasDorsel::ControloCuentaCentroCostos(QString::fromLatin1(c.cuenta),
                                                            QString::fromLatin1(c.centro)),
                  c.mensaje == nullptr)
            << c.cuenta << " " << c.centro;
        // A refusal must give one message and an allowed pair none, so the whole list is compared.
        EXPECT_EQ(textos(), c.mensaje ? QStringList{QString::fromUtf8(c.mensaje)} : QStringList())
            << c.cuenta << " " << c.centro;
    }
    dialogos.olvido();
    EXPECT_FALSE(
        RutinasDorsel::ControloCuentaCentroCostos(QStringLiteral("4101"), QStringLiteral("9901")));
    EXPECT_EQ(dialogos.mostrados().first().titulo,
              QStringLiteral("Control Centro de Costos/Cuenta"));
    DatosGenerales.ImpProv = QStringLiteral("T");
    // The same pair was refused in the table above.
    EXPECT_TRUE(
        RutinasDorsel::ControloCuentaCentroCostos(QStringLiteral("5101"), QStringLiteral("0201")));
}

TEST_P(ControlCentrosDeCostos, AreasDeNegocio)
{
    DatosGenerales.ImpProv = QStringLiteral("C");
    // The account takes only areas that begin with A, so A1 is accepted.
    cuentaCon(QStringLiteral("5101"), QStringLiteral("N"), {}, QStringLiteral("S"),
              QStringLiteral("A"));
    cuentaCon(QStringLiteral("4101"), QStringLiteral("N"), {});
    centro("CCOSTO2", QStringLiteral("A1"), QStringLiteral("N"), {});
    centro("CCOSTO2", QStringLiteral("B1"), QStringLiteral("S"), QStringLiteral("5"));
    EXPECT_TRUE(
        RutinasDorsel::ControloCuentaAreaNegocio(QStringLiteral("5101"), QStringLiteral("A1")));
    // B1 admits accounts that begin with 5, yet the pair is refused: both sides have to agree, and
    // the account wants an A.
    EXPECT_FALSE(
        RutinasDorsel::ControloCuentaAreaNegocio(QStringLiteral("5101"), QStringLiteral("B1")));
    // Here the account sets no condition and the refusal comes from the area, which wants a 5.
    EXPECT_FALSE(
        RutinasDorsel::ControloCuentaAreaNegocio(QStringLiteral("4101"), QStringLiteral("B1")));
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    // The order of the words in the title tells which side refused: the account first when it was
    // the account's condition, the area first when it was the area's.
    EXPECT_EQ(dialogos.mostrados().at(0).titulo, QStringLiteral("Control Cuenta/Area de Negocio"));
    EXPECT_EQ(dialogos.mostrados().at(1).titulo, QStringLiteral("Control Area de Negocio/Cuenta"));
    EXPECT_EQ(dialogos.mostrados().at(1).texto, QStringLiteral("No Coincide el Area de Negocio."));
}

TMOX_MOTORES_DE_PRUEBA(ControlCentrosDeCostos);

} // namespace
