// The gross-income rates of customers and suppliers brought up to date from the province's and
// the City's registries, on SQLite and on PostgreSQL: each rule's rows, counters and listing
// lines, the file checks, and every way a run ends rolled back.

#include "ActualizacionAlicuotasIIBB.h"
#include "BorradasSinConfirmar.h"
#include "ConexionQueFalla.h"
#include "DatosGenerales.h"
#include "EmpresaDePrueba.h"
#include "LibroDeCalculo.h"
#include "Recordset.h"
#include "RegistroListado.h"
#include "RutinasImpresionListado.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

namespace AA = ActualizacionAlicuotasIIBB;
using AA::Miembro;

// A taxpayer of a registry file.
struct Inscripto
{
    // Pointers, not copies: the text must outlive the record, so CUITs made at run time need a
    // container that lasts as long. The rates are text with a decimal comma, "1,50". In the cases
    // below type "D" leads to situation 1 and "C" to 2, while mark "S" goes with an incorporation
    // and "B" with an exclusion.
    const char *cuit, *tipo, *marca, *percepcion, *retencion;
};

// A province line: the dates, the CUIT, the type, the marks, both rates and groups, 60 wide.
QByteArray lineaProvincia(const Inscripto &i)
{
    // The width comes out at 60 only with an 11-digit CUIT, one-letter type and mark and rates of
    // four characters: 27 for the dates, 12 for the CUIT, 6 for type, mark and "N", 9 for the
    // rates and 6 for the groups, separators included.
    return QByteArray("01122026;01012027;31012027;") + i.cuit + ';' + i.tipo + ';' + i.marca +
           ";N;" + i.percepcion + ';' + i.retencion + ";01;02";
}

// A City line: the same fields, ";" apart, with the name last.
QByteArray lineaCiudad(const Inscripto &i)
{
    // The name adds 19 characters to the province's 60 and carries quotation marks inside the
    // field.
    return QByteArray("01122026;01012027;31012027;") + i.cuit + ';' + i.tipo + ';' + i.marca +
           ";N;" + i.percepcion + ';' + i.retencion + ";01;02;\"CONTRIBUYENTE\" SA";
}

// Each case runs once per database engine. The helpers insert customers and suppliers, write a
// registry file and run the update into a text listing; others then read tables and listing back
// as short strings, so that a case compares whole rows at once. All the files go to one temporary
// folder, and m_listado holds only the latest run's lines.
class ActualizacionAlicuotas : public EmpresaDePrueba
{
protected:
    void SetUp() override
    {
        EmpresaDePrueba::SetUp();
        // A skip or a fatal failure in the base class only leaves the base's own SetUp, so it has
        // to be asked about here before going on.
        if (IsSkipped() || HasFatalFailure())
            return;
        // The name is printed as the first line of the listing. It is a shared value, so the old
        // one is kept for TearDown and a fixed one makes the heading predictable.
        m_nombre = DatosGenerales.NombreEmpresa;
        DatosGenerales.NombreEmpresa = QStringLiteral("EMPRESA DE PRUEBA");
    }
    void TearDown() override
    {
        DatosGenerales.NombreEmpresa = m_nombre;
        EmpresaDePrueba::TearDown();
    }

    // The name is made from the number, "CLIENTE 0000001", which is what the expected listing
    // lines show. calculo goes to CALCPIBPR, the form of calculation that some runs change.
    void cliente(const char *numero, const char *cuit, const char *calculo = "N")
    {
        // A failed assertion leaves only this helper: the test that called it goes on, already
        // marked as failed.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,CUIT,CALCPIBPR) VALUES "
                           "(?,?,?,?)"),
            QVariantList{QString::fromLatin1(numero),
                         QString(QStringLiteral("CLIENTE ") + QLatin1String(numero)),
                         QString::fromLatin1(cuit), QString::fromLatin1(calculo)}));
    }
    // The rate goes to both rate columns. The coefficient is always 0.5, which tells rows apart
    // after a run: an updated row still reads 0.5, while one inserted by the run reads 0.
    void percepcion(const char *numero, const char *jurisdiccion, double alicuota,
                    const char *situacion)
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CLTESPERCEP (CLIENTE,JURISDICCION,ALICUOTALOCAL,"
                           "ALICUOTAMULTI,COEFICIENTE,SITUACION) VALUES (?,?,?,?,0.5,?)"),
            QVariantList{QString::fromLatin1(numero), QString::fromLatin1(jurisdiccion), alicuota,
                         alicuota, QString::fromLatin1(situacion)}));
    }
    // A supplier with its rate of both jurisdictions and its six slots ("" free, "-" null).
    void proveedor(const char *numero, const char *cuit, double alicuota,
                   const QStringList &slots = {})
    {
        // Both rate columns get the same value, so one supplier serves the province's member and
        // the City's alike.
        QString columnas = QStringLiteral("NUMERO,RAZONSOC,CUIT,RETIIBBBA,RETIIBBCF");
        QString marcas = QStringLiteral("?,?,?,?,?");
        QVariantList valores{QString::fromLatin1(numero),
                             QString(QStringLiteral("PROVEEDOR ") + QLatin1String(numero)),
                             QString::fromLatin1(cuit), alicuota, alicuota};
        // Only the slots given become columns; with fewer than six, the rest are left out of the
        // INSERT and read back as null. {"CO"} is read as "CO:9" and five times "-:-".
        for (qsizetype n = 0; n < slots.size(); ++n) {
            columnas += QStringLiteral(",JURISDICCION%1,CODIGOIB%1").arg(n + 1);
            marcas += QStringLiteral(",?,?");
            // Null and empty are different cases: "-" stores a null jurisdiction and "" an empty
            // one, both with a null code. A filled slot gets code 9, so that a slot written by the
            // run, which is given code 4, can be recognised.
            const bool nulo = slots[n] == QLatin1String("-");
            valores << (nulo ? QVariant(QMetaType::fromType<QString>()) : QVariant(slots[n]))
                    << (nulo || slots[n].isEmpty() ? QVariant(QMetaType::fromType<QString>())
                                                   : QVariant(QStringLiteral("9")));
        }
        ASSERT_TRUE(ConexionGestion->Execute(QStringLiteral("INSERT INTO PROVEEDO (") + columnas +
                                                 QStringLiteral(") VALUES (") + marcas +
                                                 QLatin1Char(')'),
                                             valores));
    }

    // Writes the registry in the format of the member, one line per taxpayer in the order
    // received; the callers pass them by ascending CUIT. The file is always padron.txt, so each
    // call replaces the registry of the one before.
    QString padron(Miembro miembro, const std::vector<Inscripto> &inscriptos)
    {
        const bool ciudad = AA::DatosDe(miembro).ciudad;
        QByteArray contenido;
        for (const Inscripto &i : inscriptos)
            contenido += (ciudad ? lineaCiudad(i) : lineaProvincia(i)) + "\r\n";
        return archivo(contenido);
    }
    // Uses EXPECT because ASSERT cannot be used in a function that returns a value. The file is
    // closed when f goes out of scope on return, so the contents are written out before the caller
    // uses the path.
    QString archivo(const QByteArray &contenido, const char *nombre = "padron.txt")
    {
        const QString ruta = m_dir.filePath(QLatin1String(nombre));
        QFile f(ruta);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenido);
        return ruta;
    }
    QString rutaListado() const { return m_dir.filePath(QStringLiteral("novedades.txt")); }

    // The run into a text file; its lines in `m_listado` (none when the listing was discarded).
    bool corro(const AA::Pedido &pedido, const AA::Avance &avance = {}, qint32 hastaHoja = 0,
               qint16 lineas = 0)
    {
        // The previous listing goes first; otherwise a run that discards its own would seem to
        // have left the old one.
        QFile::remove(rutaListado());
        RegistroListado r;
        r.Destino = QStringLiteral("A");
        r.Ruta = rutaListado();
        r.Fecha = QStringLiteral("31/12/2026");
        r.HastaHoja = hastaHoja;
        RutinasImpresion::AbroListado(r);
        EXPECT_FALSE(r.Cancelado);
        // Set after AbroListado and only on request: with 0 the listing keeps the page length it
        // was opened with.
        if (lineas > 0)
            r.Lineas = lineas;
        const bool bien = AA::Proceso(pedido, r, avance);
        // Cleared before the attempt to read, so a listing that does not exist leaves the list
        // empty. The interrupted runs are checked by that. Blank lines are dropped, so positions
        // in m_listado count printed lines only.
        m_listado.clear();
        QFile f(rutaListado());
        if (f.open(QIODevice::ReadOnly))
            m_listado =
                QString::fromLatin1(f.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        return bien;
    }
    // The listing's detail lines: after the heading's second rule, before the "** " lines.
    QStringList detalle() const
    {
        // Lines are taken while the number of rules seen is even and above zero. Before the first
        // rule the count is 0 and between the heading's two rules it is 1, so both stretches are
        // left out; after the second it is 2 and the detail begins.
        QStringList lineas;
        int rayas = 0;
        for (const QString &l : m_listado) {
            if (l.startsWith(QStringLiteral("---")))
                ++rayas;
            else if (rayas % 2 == 0 && rayas > 0 && !l.startsWith(QStringLiteral("** ")))
                lineas << l;
        }
        return lineas;
    }
    // "customer/jurisdiction/local/multi/coefficient/situation" of each perception row.
    QStringList percepciones()
    {
        // Ordered by customer and jurisdiction, so the result can be compared as a list. Text is
        // trimmed of column padding and numbers lose their trailing zeros: a rate of 1.50 reads
        // "1.5" and one of 2.00 reads "2".
        Recordset rst = LecturaDe(
            *ConexionGestion,
            QStringLiteral("SELECT CLIENTE,JURISDICCION,ALICUOTALOCAL,ALICUOTAMULTI,COEFICIENTE,"
                           "SITUACION FROM CLTESPERCEP ORDER BY CLIENTE,JURISDICCION"));
        QStringList filas;
        for (; !rst.Eof(); rst.MoveNext())
            filas << QStringList{rst.Fields(0).toString().trimmed(),
                                 rst.Fields(1).toString().trimmed(),
                                 QString::number(rst.Fields(2).toDouble()),
                                 QString::number(rst.Fields(3).toDouble()),
                                 QString::number(rst.Fields(4).toDouble()),
                                 rst.Fields(5).toString().trimmed()}
                         .join(QLatin1Char('/'));
        return filas;
    }
    // A customer that does not exist gives an empty string, which matches none of the expected
    // forms.
    QString calculo(const char *numero)
    {
        Recordset rst = LecturaDe(*ConexionGestion,
                                  QStringLiteral("SELECT CALCPIBPR FROM CLIENTES WHERE NUMERO=?"),
                                  {QString::fromLatin1(numero)});
        return rst.Eof() ? QString() : rst.Fields(0).toString().trimmed();
    }
    // "rate|J1:C1|...|J6:C6" of a supplier for the member's rate column.
    QString proveedorLeido(const char *numero, const char *columna = "RETIIBBBA")
    {
        // The column name is joined into the statement because a name cannot be a bound parameter;
        // the supplier's number is bound.
        QString sentencia = QStringLiteral("SELECT ") + QLatin1String(columna);
        for (int n = 1; n <= 6; ++n)
            sentencia += QStringLiteral(",JURISDICCION%1,CODIGOIB%1").arg(n);
        Recordset rst = LecturaDe(*ConexionGestion,
                                  sentencia + QStringLiteral(" FROM PROVEEDO "
                                                             "WHERE NUMERO=?"),
                                  {QString::fromLatin1(numero)});
        // An unknown supplier gives an empty string, unlike one with free slots, which still shows
        // its rate and six pairs.
        if (rst.Eof())
            return {};
        QString fila = QString::number(rst.Fields(0).toDouble());
        // Field 0 is the rate, and slot n, counted from 0, takes fields 1+2n and 2+2n: the third
        // slot is read from 5 and 6.
        for (int n = 0; n < 6; ++n) {
            const QVariant j = rst.Fields(1 + 2 * n);
            const QVariant c = rst.Fields(2 + 2 * n);
            // Null becomes "-" and an empty text stays empty, so "-:-" is a slot with nothing
            // stored and ":-" one with an empty jurisdiction and a null code.
            fila += QLatin1Char('|') + (j.isNull() ? QStringLiteral("-") : j.toString().trimmed()) +
                    QLatin1Char(':') + (c.isNull() ? QStringLiteral("-") : c.toString().trimmed());
        }
        return fila;
    }

    // Removed with the fixture, taking the registry, the listing and any workbook of the case with
    // it.
    QTemporaryDir m_dir;
    QString m_nombre;
    QStringList m_listado;
};

// A customer case: its master row, its perception row (none when `situacion` is null), what the
// registry holds of it, and what the run leaves.
struct CasoCliente
{
    // calculo is CALCPIBPR before the run and calculoFinal after it. The rate counts only when
    // situacion is not null, as without a situation no perception row is inserted.
    const char *numero, *cuit, *calculo;
    double alicuota;
    const char *situacion; // nullptr: no row
    std::optional<Inscripto> padron;
    const char *fila; // the row after the run, "" for none
    const char *calculoFinal;
    const char *linea; // the listing line, "" when not listed
    // What the City member leaves instead, where it differs.
    const char *filaCiudad = nullptr;
    // Null means that the City leaves the same as the province; only customer 0000007 fills these
    // two.
    const char *lineaCiudad = nullptr;
};

// One table of twelve customers runs under the province's member and then the City's. Customer
// 0000008 shows the whole path: it starts at rate 1, situation 2 and form 0; the registry says "D"
// and 2,50; the run leaves rate 2.5, situation 1 and form 1, and lists old and new values side by
// side.
TEST_P(ActualizacionAlicuotas, PercepcionesProvinciaSiguenLasReglasEnOrden)
{
    const CasoCliente casos[] = {
        // Incorporated local taxpayer without a row: inserted at the registry's rate.
        {"0000001", "20000000011", "N", 0, nullptr,
         Inscripto{"20000000011", "D", "S", "1,50", "0,00"}, "0000001/BA/1.5/1.5/0/1", "1",
         "0000001 CLIENTE 0000001                20000000011     N    1        1,50 "
         "Incorporacion"},
        // The same, multilateral, already "2" in the master: the form stays.
        {"0000002", "20000000022", "2", 0, nullptr,
         Inscripto{"20000000022", "D", "S", "1,50", "0,00"}, "0000002/BA/1.5/1.5/0/1", "2",
         "0000002 CLIENTE 0000002                20000000022     N    1        1,50 "
         "Incorporacion"},
        // Excluded with situation 4 and the same rate: nothing written, nothing listed.
        {"0000003", "20000000033", "1", 2, "4", Inscripto{"20000000033", "D", "B", "2,00", "0,00"},
         "0000003/BA/2/2/0.5/4", "1", ""},
        // Marked "B" with a rate: 0 written, the registry's rate listed.
        {"0000004", "20-00000004-4", "1", 1, "1",
         Inscripto{"20000000044", "D", "B", "3,00", "0,00"}, "0000004/BA/0/0/0.5/4", "1",
         "0000004 CLIENTE 0000004                20-00000004-4   1    4   1,00 3,00 "
         "Excluido por Alicuota Cero"},
        // A zero rate is an exclusion too.
        {"0000005", "20000000055", "1", 1, "2", Inscripto{"20000000055", "C", "N", "0,00", "0,00"},
         "0000005/BA/0/0/0.5/4", "1",
         "0000005 CLIENTE 0000005                20000000055     2    4   1,00      "
         "Excluido por Alicuota Cero"},
        // Not in the registry without a row: listed, nothing written.
        {"0000006", "20000000066", "1", 0, nullptr, std::nullopt, "", "1",
         "0000006 CLIENTE 0000006                20000000066     N    N             "
         "No Existente en el Padron"},
        // Not in the registry with a row: rates 0, the situation stays.
        // The City keeps it unless asked for the general rate.
        {"0000007", "20000000077", "1", 2.5, "2", std::nullopt, "0000007/BA/0/0/0.5/2", "1",
         "0000007 CLIENTE 0000007                20000000077     2    2   2,50      "
         "No Existente en el Padron",
         "0000007/BA/2.5/2.5/0.5/2",
         "0000007 CLIENTE 0000007                20000000077     2    2   2,50 2,50 "
         "No Existente en el Padron"},
        // A rate and a situation change: two changes, the form follows.
        {"0000008", "20000000088", "0", 1, "2", Inscripto{"20000000088", "D", "N", "2,50", "0,00"},
         "0000008/BA/2.5/2.5/0.5/1", "1",
         "0000008 CLIENTE 0000008                20000000088     2    1   1,00 2,50 "
         "Cambio de Alicuota Cambio Situacion"},
        // A situation change alone, and a form of "3" kept.
        {"0000009", "20000000099", "3", 2.5, "1",
         Inscripto{"20000000099", "C", "N", "2,50", "0,00"}, "0000009/BA/2.5/2.5/0.5/2", "3",
         "0000009 CLIENTE 0000009                20000000099     1    2   2,50 2,50 "
         "Cambio Situacion"},
        // Found with nothing changed: not listed.
        {"0000010", "20000000100", "1", 2.5, "1",
         Inscripto{"20000000100", "D", "N", "2,50", "0,00"}, "0000010/BA/2.5/2.5/0.5/1", "1", ""},
        // Without a CUIT: skipped before the lookup, yet counted as processed.
        {"0000011", "", "1", 0, nullptr, std::nullopt, "", "1", ""},
        {"0000012", "00-00000000-0", "1", 0, nullptr, std::nullopt, "", "1", ""},
    };
    std::vector<Inscripto> inscriptos;
    // Eight of the twelve are in the registry. It holds 0000004's CUIT without dashes while the
    // customer has it with them, so that case also checks that the two forms match.
    for (const CasoCliente &c : casos)
        if (c.padron)
            inscriptos.push_back(*c.padron);
    // Sorted as bytes, which for CUITs of eleven digits is also their numeric order.
    std::sort(inscriptos.begin(), inscriptos.end(), [](const Inscripto &a, const Inscripto &b) {
        return QByteArray(a.cuit) < QByteArray(b.cuit);
    });
    for (const Miembro miembro : {Miembro::PercepcionBsAs, Miembro::PercepcionCABA}) {
        SCOPED_TRACE(AA::DatosDe(miembro).ventana);
        const bool ciudad = AA::DatosDe(miembro).ciudad;
        // The second member must start from the same rows as the first, not from what the first
        // run left in them.
        ejecuto(QStringLiteral("DELETE FROM CLTESPERCEP"));
        ejecuto(QStringLiteral("DELETE FROM CLIENTES"));
        for (const CasoCliente &c : casos) {
            cliente(c.numero, c.cuit, c.calculo);
            // A null situation means no row at all, which is how the incorporations and the
            // customers missing from both sides are set up.
            if (c.situacion != nullptr)
                percepcion(c.numero, "BA", c.alicuota, c.situacion);
        }
        // Another jurisdiction's row is never touched.
        percepcion("0000006", "CF", 4, "1");
        const QString ruta = padron(miembro, inscriptos);
        // The last value, false, does not ask for the general rate. That is why the City's run
        // leaves 0000007, absent from the registry, at 2.5 while the province's sets it to 0.
        ASSERT_TRUE(corro({miembro, ruta, QStringLiteral("BA"), false}));
        QStringList lineas, filas;
        for (const CasoCliente &c : casos) {
            // The City's own expectation is used where there is one, otherwise the common one. An
            // empty text then means no line, or no row, and adds nothing to the lists.
            const char *linea = ciudad && c.lineaCiudad ? c.lineaCiudad : c.linea;
            const char *fila = ciudad && c.filaCiudad ? c.filaCiudad : c.fila;
            if (QByteArray(linea).size() > 0)
                lineas << QString::fromLatin1(linea);
            if (QByteArray(fila).size() > 0)
                filas << QString::fromLatin1(fila);
            EXPECT_EQ(calculo(c.numero), QLatin1String(c.calculoFinal)) << c.numero;
        }
        // Customers 1 to 5 take positions 0 to 4 and customer 6 has no BA row, so its untouched CF
        // row sorts into position 5.
        filas.insert(5, QStringLiteral("0000006/CF/4/4/0.5/1"));
        EXPECT_EQ(percepciones(), filas);
        EXPECT_EQ(detalle(), lineas);
        // Stops here on a short listing, before the positions used below.
        ASSERT_GE(m_listado.size(), 8);
        EXPECT_EQ(m_listado[0], QStringLiteral("EMPRESA DE PRUEBA"));
        EXPECT_TRUE(m_listado.contains(QString(54, QLatin1Char(' ')) +
                                       QStringLiteral("Situacion Alicuota")));
        // The two customers without a CUIT are among the 12 processed. Customers 4, 5, 7 and 9
        // count one change each and 8 counts two, which makes 6; the City leaves 7 as it was and
        // stays at 5. Incorporations are counted apart, as the 2 new rows.
        EXPECT_EQ(
            m_listado.last(),
            QStringLiteral("** Registros Procesados = 12  Modificados = %1  Dados de Alta = 2")
                .arg(ciudad ? 5 : 6));
        // The key to the situations comes just before the totals, which close the listing.
        EXPECT_TRUE(m_listado[m_listado.size() - 2].startsWith(
            QStringLiteral("** Observaciones = Situacion N=No Calcular")));
        // The City's cleaned copy is gone once the run ends.
        EXPECT_TRUE(QDir(m_dir.path()).entryList({QStringLiteral("PR*")}).isEmpty());
    }
}

// The registry holds only a third taxpayer, so neither customer is found. The first has a row: its
// rate goes from 3 to 0, its situation stays at 1, and it counts as modified. The second has none:
// it is listed and counted as processed, but no row is created for it.
TEST_P(ActualizacionAlicuotas, CiudadConAlicuotaGeneralPoneCeroALosQueNoEstan)
{
    cliente("0000001", "20000000011", "1");
    percepcion("0000001", "CF", 3, "1");
    cliente("0000002", "20000000022", "1");
    const QString ruta =
        padron(Miembro::PercepcionCABA, {Inscripto{"20000000099", "D", "N", "1,00", "1,00"}});
    // Here the last value is true and asks for the general rate, the opposite of the previous
    // test.
    ASSERT_TRUE(corro({Miembro::PercepcionCABA, ruta, QStringLiteral("CF"), true}));
    EXPECT_EQ(percepciones(), QStringList{QStringLiteral("0000001/CF/0/0/0.5/1")});
    EXPECT_EQ(detalle(),
              (QStringList{QStringLiteral("0000001 CLIENTE 0000001                20000000011     "
                                          "1    1   3,00      No Existente en el Padron"),
                           QStringLiteral("0000002 CLIENTE 0000002                20000000022     "
                                          "N    N             No Existente en el Padron")}));
    EXPECT_EQ(m_listado.last(), QStringLiteral("** Registros Procesados = 2  Modificados = 1  "
                                               "Dados de Alta = 0"));
}

// A supplier case: its rate and slots, what the registry says, and what the run leaves.
struct CasoProveedor
{
    // slots is written as proveedor() takes it and fila as proveedorLeido() returns it. The
    // expectations name BA and are turned into CF for the City.
    const char *numero, *cuit;
    double alicuota;
    QStringList slots;
    std::optional<Inscripto> padron;
    const char *fila;
    const char *linea;
};

// Nine suppliers, run for the province and again for the City. Supplier 0000004 shows how a slot
// is taken: with CO and SF in the first two and a null third, an incorporation at 1,50 sets the
// rate to 1.5 and writes BA with code 4 in slot 3, leaving the others alone.
TEST_P(ActualizacionAlicuotas, RetencionesSiguenLasReglasYSusRanuras)
{
    // Six other jurisdictions, neither BA nor CF among them, so both members find no slot of their
    // own and none free.
    const QStringList llenas{QStringLiteral("CO"), QStringLiteral("SF"), QStringLiteral("MZ"),
                             QStringLiteral("TU"), QStringLiteral("SL"), QStringLiteral("CH")};
    const CasoProveedor casos[] = {
        // Not in the registry, never had it: 0 written, listed.
        {"0000001",
         "20000000011",
         0,
         {},
         std::nullopt,
         "0|-:-|-:-|-:-|-:-|-:-|-:-",
         "0000001   PROVEEDOR 0000001              20000000011                  "
         "No Existente en el Padron"},
        // In slots 2 and 5, a new rate: the rate alone, with the warning.
        {"0000002",
         "20000000022",
         1,
         {"CO", "BA", "", "", "BA", ""},
         Inscripto{"20000000022", "D", "N", "0,00", "2,00"},
         "2|CO:9|BA:9|:-|:-|BA:9|:-",
         "0000002   PROVEEDOR 0000002              20000000022        1,00 2,00 "
         "Cambio de Alicuota ** Mas de una Retencion"},
        // In slots 2 and 5, rate 0: slot 2 emptied only.
        {"0000003",
         "20000000033",
         1,
         {"CO", "BA", "", "", "BA", ""},
         Inscripto{"20000000033", "D", "N", "0,00", "0,00"},
         "0|CO:9|-:-|:-|:-|BA:9|:-",
         "0000003   PROVEEDOR 0000003              20000000033        1,00      "
         "Excluido por Alicuota Cero ** Mas de una Retencion"},
        // Incorporated, slot 3 free, the jurisdiction nowhere: slot 3 takes it.
        {"0000004",
         "20000000044",
         0,
         {"CO", "SF", "-", "", "", ""},
         Inscripto{"20000000044", "D", "S", "0,00", "1,50"},
         "1.5|CO:9|SF:9|BA:4|:-|:-|:-",
         "0000004   PROVEEDOR 0000004              20000000044             1,50 Incorporacion"},
        // Found, same rate, not incorporated: nothing.
        {"0000005",
         "20000000055",
         2,
         {"BA"},
         Inscripto{"20000000055", "D", "N", "0,00", "2,00"},
         "2|BA:9|-:-|-:-|-:-|-:-|-:-",
         ""},
        // Rate 0 without the jurisdiction: nothing.
        {"0000006",
         "20000000066",
         0,
         {"CO"},
         Inscripto{"20000000066", "D", "N", "0,00", "0,00"},
         "0|CO:9|-:-|-:-|-:-|-:-|-:-",
         ""},
        // Six slots taken: the error observation, nothing written, the run goes on.
        {"0000007", "20000000077", 0, llenas, Inscripto{"20000000077", "D", "S", "0,00", "3,00"},
         "0|CO:9|SF:9|MZ:9|TU:9|SL:9|CH:9",
         "0000007   PROVEEDOR 0000007              20000000077             3,00 "
         "** ERROR en Incorporacion, se excedieron las 6 Retenciones"},
        {"0000008", "20000000088", 1, llenas, Inscripto{"20000000088", "D", "N", "0,00", "3,00"},
         "1|CO:9|SF:9|MZ:9|TU:9|SL:9|CH:9",
         "0000008   PROVEEDOR 0000008              20000000088        1,00 3,00 "
         "** ERROR en Cambio de Alicuota, se excedieron las 6 Retenciones"},
        // Without a CUIT: skipped, its rate kept.
        {"0000009", "", 4, {}, std::nullopt, "4|-:-|-:-|-:-|-:-|-:-|-:-", ""},
    };
    std::vector<Inscripto> inscriptos;
    for (const CasoProveedor &c : casos) {
        // The rows for the province are inserted while the registry is gathered; the City's are
        // made again inside the second loop. The cases already go by ascending CUIT, so no sorting
        // is needed.
        proveedor(c.numero, c.cuit, c.alicuota, c.slots);
        if (c.padron)
            inscriptos.push_back(*c.padron);
    }
    for (const Miembro miembro : {Miembro::RetencionBsAs, Miembro::RetencionCABA}) {
        SCOPED_TRACE(AA::DatosDe(miembro).ventana);
        if (miembro == Miembro::RetencionCABA) {
            // The City member writes its own column and jurisdiction over the same cases.
            ejecuto(QStringLiteral("DELETE FROM PROVEEDO"));
            for (CasoProveedor c : casos) {
                // The change is made on a copy of the slots. None of the other codes used contains
                // "BA", so the replacement touches only the jurisdiction under test.
                QStringList slots = c.slots;
                slots.replaceInStrings(QStringLiteral("BA"), QStringLiteral("CF"));
                proveedor(c.numero, c.cuit, c.alicuota, slots);
            }
        }
        const QString ruta = padron(miembro, inscriptos);
        // The "4" is the code an incorporation stores beside its jurisdiction, as "BA:4" shows;
        // slots filled beforehand carry 9.
        ASSERT_TRUE(corro({miembro, ruta, QStringLiteral("4"), false}));
        const bool ciudad = miembro == Miembro::RetencionCABA;
        QStringList lineas;
        for (const CasoProveedor &c : casos) {
            QString fila = QString::fromLatin1(c.fila);
            if (ciudad)
                fila.replace(QStringLiteral("BA"), QStringLiteral("CF"));
            // Each member is checked in the rate column it writes: RETIIBBBA for the province,
            // RETIIBBCF for the City.
            EXPECT_EQ(proveedorLeido(c.numero, ciudad ? "RETIIBBCF" : "RETIIBBBA"), fila)
                << c.numero;
            if (QByteArray(c.linea).size() > 0)
                lineas << QString::fromLatin1(c.linea);
        }
        EXPECT_EQ(detalle(), lineas);
        EXPECT_TRUE(m_listado.contains(QString(60, QLatin1Char(' ')) + QStringLiteral("Alicuota")));
        // Suppliers 1 to 4 are the four modified, the first one even though its rate was already
        // 0. Those with all six slots taken are listed but not counted, and the one without a CUIT
        // counts only as processed.
        EXPECT_EQ(m_listado.last(), QStringLiteral("** Registros Procesados = 9  Modificados = 4"));
        EXPECT_FALSE(m_listado.last(1).contains(QStringLiteral("Observaciones =")));
    }
}

// Slots are numbered from 1, and 0 means none. In {"CO", "BA ", "", "", "BA", ""} the jurisdiction
// is first found in 2, the first free slot is 3 and it appears twice. A trailing blank does not
// prevent the match, a slot of blanks alone counts as free, and an empty list has no free slot.
TEST(JurisdiccionesDeProveedor, PrimeraRanuraLibreYCuantas)
{
    const struct
    {
        QStringList slots;
        // In order: first slot holding the jurisdiction, first free slot, and how many hold it.
        int slot, libre, cantidad;
    } casos[] = {{{}, 0, 0, 0},
                 {{"", "", "", "", "", ""}, 0, 1, 0},
                 {{"CO", "BA ", "", "", "BA", ""}, 2, 3, 2},
                 {{"CO", "SF", "MZ", "TU", "SL", "CH"}, 0, 0, 0},
                 {{"CO", "SF", "MZ", "TU", "SL", "BA"}, 6, 0, 1},
                 {{"  ", "BA"}, 2, 1, 1}};
    for (const auto &c : casos) {
        const AA::Slots s = AA::AnalizoJurisdicciones(c.slots, QStringLiteral("BA"));
        EXPECT_EQ(s.slot, c.slot) << c.slots.join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(s.libre, c.libre) << c.slots.join(QLatin1Char(',')).toStdString();
        EXPECT_EQ(s.cantidad, c.cantidad) << c.slots.join(QLatin1Char(',')).toStdString();
    }
}

// The check ends in exactly one message: a refusal, when the file is empty or too short or a
// province line has the wrong length, or else the question with the dates of the registry.
TEST_P(ActualizacionAlicuotas, ArchivoSeControlaAntesDePreguntar)
{
    // A full province line of 60 characters, from which the cases cut or lengthen their own.
    const QByteArray buena = lineaProvincia({"20000000011", "D", "N", "1,00", "1,00"});
    const struct
    {
        Miembro miembro;
        QByteArray contenido;
        const char *mensaje; // nullptr: the question is asked
    } casos[] = {
        {Miembro::PercepcionBsAs, "123456789", "Vacio o Inexistente."},
        {Miembro::RetencionCABA, "", "Vacio o Inexistente."},
        {Miembro::PercepcionBsAs, buena.left(59) + "\r\n" + buena + "\r\n", "Archivo Erroneo."},
        {Miembro::RetencionBsAs, buena + "X\r\n" + buena + "\r\n", "Archivo Erroneo."},
        {Miembro::RetencionBsAs, buena + "\r\n", nullptr},
        // The City's lines have no length of their own.
        {Miembro::PercepcionCABA, buena.left(40) + "\r\n", nullptr},
    };
    // Each file is tried with Yes and with No waiting as the answer: a refused one must return
    // false both times, and an accepted one must follow the answer.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.contenido.toStdString());
        const QString ruta = archivo(c.contenido);
        for (const Dialogos::Respuesta respuesta :
             {Dialogos::Respuesta::Si, Dialogos::Respuesta::No}) {
            dialogos.olvido();
            dialogos.respondo(respuesta);
            const bool acepta = AA::ControloArchivo(c.miembro, ruta);
            dialogos.sinRespuestas();
            // One message and no more: a refused file must not go on to the question as well.
            ASSERT_EQ(dialogos.mostrados().size(), 1);
            const Dialogos::Mensaje &m = dialogos.mostrados().first();
            EXPECT_EQ(m.titulo, QString::fromUtf8(AA::DatosDe(c.miembro).titulo));
            if (c.mensaje != nullptr) {
                EXPECT_FALSE(acepta);
                EXPECT_TRUE(m.texto.endsWith(QLatin1String(c.mensaje))) << m.texto.toStdString();
            } else {
                EXPECT_EQ(acepta, respuesta == Dialogos::Respuesta::Si);
                // The dates come from the first three fields of the line, 01122026 being shown as
                // 01/12/2026. The City line cut at 40 characters still has them whole, so it
                // reaches the question too.
                EXPECT_EQ(m.texto, QStringLiteral("Datos del Archivo a Procesar:\n\n"
                                                  "Fecha de Publicación : 01/12/2026\n"
                                                  "Fecha de Vigencia    : 01/01/2027\n"
                                                  "Fecha de Finalización: 31/01/2027\n\n"
                                                  "Está seguro que desea procesar el Archivo ?"));
                // No is the default button, so the run has to be chosen on purpose.
                EXPECT_EQ(m.porDefecto, Dialogos::Respuesta::No);
            }
        }
        // A refused file stays where it was.
        EXPECT_TRUE(QFile::exists(ruta));
    }
    // A file that does not exist is also refused with a single message, but under the title "Abrir
    // Archivo" and not the member's.
    dialogos.olvido();
    EXPECT_FALSE(AA::ControloArchivo(Miembro::PercepcionBsAs, m_dir.filePath("no-esta.txt")));
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados().first().titulo, QStringLiteral("Abrir Archivo"));
}

// Every way a run is interrupted leaves the masters as they were and says so.
// A long run is one transaction that fails whole: on PostgreSQL a savepoint per statement
// would give each update a transaction id of its own, which past 64 of them makes every other
// session of the server look recent transactions up in the subtransactions' log.
TEST_P(ActualizacionAlicuotas, UnaCorridaLargaActualizaBajoUnSoloIdDeTransaccion)
{
    // Enough suppliers for one transaction id per update to show up clearly as about forty instead
    // of one.
    constexpr int kProveedores = 40;
    for (int n = 1; n <= kProveedores; ++n)
        proveedor(QByteArray::number(n).rightJustified(7, '0').constData(),
                  QByteArray::number(20000000000LL + n).constData(), 1);
    // None of them in the registry: each gets its rate 0.
    const QString ruta =
        padron(Miembro::RetencionBsAs, {Inscripto{"20999999999", "D", "N", "0,00", "1,00"}});
    // Counted in the table rather than taken from the constant, since the test company may hold
    // suppliers besides these forty.
    const int todos = CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM PROVEEDO"));
    ASSERT_GE(todos, kProveedores);
    const bool postgres = GetParam() == MotorDePrueba::Postgres;
    BorradasSinConfirmar cambiados;
    int vistos = 0;
    AA::Avance avance;
    // Each supplier is told before its update: by the last one, every other is written.
    avance.etiquetas = [&](const QString &, const QString &) {
        // Looks at the table from inside the run, while nothing is committed yet. By the label of
        // the last supplier the updates of all the earlier ones are done; after the run there
        // would be nothing unconfirmed to count.
        if (++vistos == todos && postgres)
            cambiados = BorradasSinConfirmar::De(QStringLiteral("PROVEEDO"));
    };
    ASSERT_TRUE(corro({Miembro::RetencionBsAs, ruta, QStringLiteral("4"), false}, avance));
    // One label per supplier. With any other number the look at the table would have been taken at
    // the wrong moment, or not at all.
    EXPECT_EQ(vistos, todos);
    EXPECT_EQ(CuentaDe(*ConexionGestion,
                       QStringLiteral("SELECT COUNT(*) FROM PROVEEDO WHERE RETIIBBBA=0")),
              todos);
    if (postgres) {
        ASSERT_TRUE(cambiados.error.isEmpty()) << cambiados.error.toStdString();
        // With 40 suppliers in the table this is 39 rows, the last one still waiting for its
        // update, and all of them under one transaction id.
        EXPECT_EQ(cambiados.filas, todos - 1);
        EXPECT_EQ(cambiados.ids, 1);
    }
}

// The same run over 150 customers is ended by a failed write, by the user, by the listing's page
// limit and by a damaged registry. Each must return false and undo everything, and the last run,
// left alone, must succeed from that same starting point.
TEST_P(ActualizacionAlicuotas, InterrumpidaDeshaceTodo)
{
    std::vector<Inscripto> inscriptos;
    // Inscripto keeps only pointers, so the CUIT texts live here for the whole test. The list is
    // filled before the first pointer is taken.
    static std::vector<QByteArray> cuits;
    // Being static, it still holds the CUITs of the previous engine's run.
    cuits.clear();
    for (int n = 1; n <= 150; ++n)
        cuits.push_back(QByteArray::number(20000000000LL + n));
    for (int n = 1; n <= 150; ++n) {
        const QByteArray numero = QByteArray::number(n).rightJustified(7, '0');
        cliente(numero.constData(), cuits[std::size_t(n - 1)].constData(), "N");
        // All are incorporations without a previous row, so each customer costs two writes: the
        // new perception row and the change of its form from N.
        inscriptos.push_back({cuits[std::size_t(n - 1)].constData(), "D", "S", "1,00", "0,00"});
    }
    const QString ruta = padron(Miembro::PercepcionBsAs, inscriptos);
    const AA::Pedido pedido{Miembro::PercepcionBsAs, ruta, QStringLiteral("BA"), false};
    // What any interrupted run must leave: no perception row, every form still N, no listing, and
    // "Proceso Interrumpido" as the latest message. It looks at the last run only, so it has to be
    // called right after it.
    const auto sinCambios = [this] {
        EXPECT_TRUE(percepciones().isEmpty());
        EXPECT_EQ(CuentaDe(*ConexionGestion,
                           QStringLiteral("SELECT COUNT(*) FROM CLIENTES WHERE CALCPIBPR<>'N'")),
                  0);
        EXPECT_TRUE(m_listado.isEmpty());
        EXPECT_EQ(dialogos.mostrados().last().texto, QStringLiteral("Proceso Interrumpido"));
    };
    {
        SCOPED_TRACE("a failed statement");
        // The writes of the run, counted among its statements by a run that fails none; a read
        // that fails takes the fatal end, not this one.
        QList<int> escrituras;
        {
            // The failure is set at statement 2^30, which is never reached: this connection only
            // records the statements. Its scope ends before the tables are reset.
            ConexionQueFalla cuenta(*ConexionGestion, 1 << 30);
            ASSERT_TRUE(corro(pedido));
            // The list counts from 0 and ConexionQueFalla from 1, hence the added one. Reads are
            // left out.
            for (qsizetype n = 0; n < cuenta.sentencias().size(); ++n)
                if (cuenta.sentencias()[n].startsWith(QStringLiteral("UPDATE")) ||
                    cuenta.sentencias()[n].startsWith(QStringLiteral("INSERT")))
                    escrituras << int(n) + 1;
        }
        // 150 customers by two writes each. Another number would mean that the positions chosen
        // below no longer fall where they should.
        ASSERT_EQ(escrituras.size(), 300);
        // The counting run was completed and left its changes, so the starting state is put back
        // by hand before the failures.
        ejecuto(QStringLiteral("DELETE FROM CLTESPERCEP"));
        ejecuto(QStringLiteral("UPDATE CLIENTES SET CALCPIBPR='N'"));
        // The first write, when there is nothing to undo yet, the 152nd of the 300, with half the
        // work done, and the last, when all the rest is written.
        for (const int enesima : {escrituras.first(), escrituras[151], escrituras.last()}) {
            ConexionQueFalla falla(*ConexionGestion, enesima);
            EXPECT_FALSE(corro(pedido));
            // Makes sure that the run ended because of the planned failure and not for some other
            // reason.
            EXPECT_TRUE(falla.fallo());
            sinCambios();
        }
        // A failed write is reported by the returned false and the message; the fatal end must not
        // have been taken.
        EXPECT_TRUE(finales.isEmpty());
    }
    {
        SCOPED_TRACE("cancelled after 100 rows");
        // The answers are used in the order they are queued. The third function of the progress
        // returns true to ask for cancelling, here at rows 50 and 100, so No answers the first and
        // Yes the second.
        int filas = 0;
        dialogos.respondo(Dialogos::Respuesta::No);
        dialogos.respondo(Dialogos::Respuesta::Si);
        const AA::Avance avance{{}, {}, [&filas] {
                                    ++filas;
                                    return filas == 50 || filas == 100;
                                }};
        EXPECT_FALSE(corro(pedido, avance));
        sinCambios();
        // The No went on past row 50; the Yes at 100 took back what the rows before had done.
        EXPECT_EQ(filas, 100);
        // Only the questions are picked out, as the message of the interrupted run is among those
        // shown too.
        QStringList preguntas;
        for (const Dialogos::Mensaje &m : dialogos.mostrados())
            if (m.texto.startsWith(QStringLiteral("Está seguro que desea cancelar")))
                preguntas << m.texto;
        ASSERT_EQ(preguntas.size(), 2);
        EXPECT_EQ(preguntas.first(), QStringLiteral("Está seguro que desea cancelar el proceso ?."
                                                    "\n\nSi cancela el proceso todas las "
                                                    "actualizaciones se descartarán."));
    }
    {
        SCOPED_TRACE("a listing of one page");
        // One page of 30 lines cannot hold 150 incorporations, so the listing reaches its last
        // page midway and the run is undone like the others.
        EXPECT_FALSE(corro(pedido, {}, 1, 30));
        sinCambios();
    }
    // A registry with one line that does not read, of either format: refused with the line
    // named before any customer is touched.
    for (const Miembro m : {Miembro::PercepcionBsAs, Miembro::PercepcionCABA}) {
        SCOPED_TRACE(AA::DatosDe(m).ciudad ? "city" : "province");
        std::vector<Inscripto> danados = inscriptos;
        danados[75].percepcion = "1,O0";
        // Forgets the earlier messages, so that the search below can only find what this run said.
        dialogos.olvido();
        // Writing the damaged registry replaces padron.txt, the same file that pedido names. The
        // good one is written again before the last run.
        EXPECT_FALSE(corro({m, padron(m, danados), QStringLiteral("BA"), false}));
        sinCambios();
        EXPECT_TRUE(std::any_of(dialogos.mostrados().cbegin(), dialogos.mostrados().cend(),
                                [](const Dialogos::Mensaje &x) {
                                    return x.texto.endsWith(QStringLiteral(
                                        "Línea 76: la alícuota de percepción \"1,O0\" no se "
                                        "lee."));
                                }))
            << dialogos.textos().join(u'|').toStdString();
    }
    // Whole, it writes every row.
    ASSERT_EQ(padron(Miembro::PercepcionBsAs, inscriptos), ruta);
    ASSERT_TRUE(corro(pedido));
    EXPECT_EQ(percepciones().size(), 150);
    // The 150 forms changed from N are not counted as modifications: an incorporation counts only
    // as a new row.
    EXPECT_EQ(m_listado.last(), QStringLiteral("** Registros Procesados = 150  Modificados = 0  "
                                               "Dados de Alta = 150"));
}

// An empty CUIT and one of eleven zeros both count as none. With nobody to look up, the run ends
// well but leaves no listing, and it must not be announced as interrupted.
TEST_P(ActualizacionAlicuotas, SinCuitsNoListaYTermina)
{
    cliente("0000001", "");
    cliente("0000002", "00000000000");
    const QString ruta =
        padron(Miembro::PercepcionBsAs, {Inscripto{"20000000011", "D", "S", "1,00", "0,00"}});
    EXPECT_TRUE(corro({Miembro::PercepcionBsAs, ruta, QStringLiteral("BA"), false}));
    EXPECT_TRUE(m_listado.isEmpty());
    for (const Dialogos::Mensaje &m : dialogos.mostrados())
        EXPECT_NE(m.texto, QStringLiteral("Proceso Interrumpido"));
}

// In a workbook the page breaks of the listing must not repeat the column titles. Only the first
// customer is in the registry; the other 39 are listed as not found, which fills the pages.
TEST_P(ActualizacionAlicuotas, PlanillaLlevaLosTitulosUnaVez)
{
    for (int n = 1; n <= 40; ++n)
        cliente(QByteArray::number(n).rightJustified(7, '0').constData(),
                QByteArray::number(20000000000LL + n).constData());
    const QString ruta =
        padron(Miembro::PercepcionBsAs, {Inscripto{"20000000001", "D", "S", "1,00", "0,00"}});
    // A shared setting, changed for this run and put back before its result is asserted, so a
    // failed run does not pass it on to other tests.
    const qint32 excel = VersionExcel;
    VersionExcel = 5;
    const QString libroRuta = m_dir.filePath(QStringLiteral("novedades.xlsx"));
    // Gives the path of the workbook as the answer for the file dialog, queued before the listing
    // is opened.
    dialogos.respondoArchivo(libroRuta);
    RegistroListado r;
    r.Destino = QStringLiteral("E");
    r.Fecha = QStringLiteral("31/12/2026");
    RutinasImpresion::AbroListado(r);
    ASSERT_FALSE(r.Cancelado);
    // Pages of 20 lines: the 40 customers take three.
    r.Lineas = 20;
    const bool bien = AA::Proceso({Miembro::PercepcionBsAs, ruta, QStringLiteral("BA"), false}, r);
    VersionExcel = excel;
    ASSERT_TRUE(bien);
    LibroDeCalculo libro;
    ASSERT_TRUE(libro.abro(libroRuta)) << libro.error().toStdString();
    LibroDeCalculo::Celdas celdas;
    ASSERT_TRUE(libro.leoHoja(libro.hojas().value(0), celdas));
    int titulos = 0;
    // The size of the sheet stands for "not found"; the check below stops the test in that case,
    // before the row is used as an index.
    std::size_t primera = celdas.size();
    for (std::size_t n = 0; n < celdas.size(); ++n) {
        if (celdas[n].value(0).toString() == QLatin1String("Cliente")) {
            ++titulos;
            EXPECT_EQ(celdas[n].value(7).toString(), QStringLiteral("Observaciones"));
        }
        if (celdas[n].value(0).toString() == QLatin1String("0000001") && primera == celdas.size())
            primera = n;
    }
    EXPECT_EQ(titulos, 1);
    ASSERT_LT(primera, celdas.size());
    // Columns 3 and 4 hold the situation before and after, N and 1, and column 6 the new rate. It
    // must be stored as a number, not as the text "1,00" of the printed listing.
    const QList<QVariant> &f = celdas[primera];
    EXPECT_EQ(f.value(3).toString(), QStringLiteral("N"));
    EXPECT_EQ(f.value(4).toString(), QStringLiteral("1"));
    EXPECT_EQ(f.value(6).typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(f.value(6).toDouble(), 1);
    EXPECT_EQ(f.value(7).toString(), QStringLiteral("Incorporacion"));
    // The totals are the last row and go in the second column. The 39 customers not found have no
    // perception row, so nothing was modified and only one row was added.
    EXPECT_EQ(celdas.back().value(1).toString(),
              QStringLiteral("** Registros Procesados = 40  Modificados = 0  Dados de Alta = 1"));
}

// Gives the TEST_P cases above the engines to run on, which each reads through GetParam. The slot
// test is a plain TEST and runs once, without a database.
TMOX_MOTORES_DE_PRUEBA(ActualizacionAlicuotas);

} // namespace
