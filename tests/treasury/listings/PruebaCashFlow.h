/*
 * Builds the sample company that the cash flow projection is run against, with helpers to request
 * a projection and to check its printed text. SetUp adds its rows to those the base fixture
 * inserts, then saves a concepts' file whose path pedido() puts in the request. A request goes
 * through proyecto(), which works out the columns and prints to a text file, and cuerpo() cuts
 * that text into lines. Expected text is read whole by esperado() or built a line at a time by
 * esperada().
 */
#pragma once

#include "ArregloLineas.h"
#include "ConceptosCashFlow.h"
#include "FilasDeFormato.h"
#include "ListadoDePrueba.h"
#include "ProyeccionCashFlow.h"
#include "PruebaListadosFondos.h"

#include <QDir>
#include <QFile>

#include <array>
#include <initializer_list>
#include <optional>

// The company of the funds listings with what the projection reads besides: an analysis of
// three periods of 30 days from 01/03/2026 (limits 31/03, 30/04 and 30/05), customers with an
// invoice of 1,000 at 30/60 days with 400 collected, a documented voucher and an advance, a
// supplier's invoice, a third party's cheque to deposit, an own cheque of the bank due in April,
// and two other concepts.
class PruebaCashFlow : public PruebaListadosFondos
{
public:
    // The concepts' table with the rows given, each of its three texts.
    static ArregloLineas tabla(std::initializer_list<std::pair<int, std::array<QString, 3>>> filas)
    {
        // Row numbers go straight in as indexes, counted from 0; rows not named keep what the
        // constructor left there.
        ArregloLineas t(ConceptosCashFlow::kFilas, ConceptosCashFlow::kColumnas);
        for (const auto &[fila, textos] : filas)
            for (int c = 0; c < 3; ++c)
                t(fila, c) = textos[std::size_t(c)];
        return t;
    }

protected:
    void SetUp() override
    {
        PruebaListadosFondos::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be asked for again here before inserting more.
        if (IsSkipped() || HasFatalFailure())
            return;
        analisis("01", "Proyeccion a 90 dias", {{30, "30 Dias"}, {60, "60 Dias"}, {90, "90 Dias"}});
        for (const auto &[codigo, nombre, clase, signo] :
             {std::tuple{"FA", "Factura", "FC", "+"}, std::tuple{"RC", "Recibo", "RC", "-"},
              std::tuple{"DO", "Documento", "DC", "+"}, std::tuple{"XX", "Interno", "XX", ""}})
            fila(QStringLiteral("SI121") + QLatin1String(codigo),
                 FilaCodificada({{1, QLatin1String(nombre)},
                                 {16, QLatin1String(clase)},
                                 {60, QLatin1String(signo)}}));
        fila(QStringLiteral("SI08101"), FilaCodificada({{1, QStringLiteral("Cta Cte")}}));
        fila(QStringLiteral("SI08103"), FilaCodificada({{1, QStringLiteral("30/60 Dias")}}));
        // Condition 03 is tied together by its suffix: SI08103 names it, this row details it and
        // Ana SA's invoice carries "03". Change one and the others must follow.
        fila(QStringLiteral("SI16103"), QStringLiteral("030050.00060050.00"));
        fila(QStringLiteral("SI341CT"),
             FilaCodificada({{1, QStringLiteral("Ch. Terceros")}, {16, QStringLiteral("C")}}));
        fila(QStringLiteral("SI341CP"),
             FilaCodificada({{1, QStringLiteral("Ch. Propio")}, {16, QStringLiteral("P")}}));
        parte("CLIENTES", "0000001", "Ana SA");
        parte("CLIENTES", "0000002", "Beto SRL");
        parte("PROVEEDO", "0000009", "Metales SA");
        const QDate marzo(2026, 3, 1);
        // The fields are part, voucher, type, condition, issue date, total and balance: 1000 less
        // the 400 collected leaves 600. Part numbers must match those given to parte().
        cuenta("CTACLI", {"0000001", "000100000001", "FA", "03", marzo, 1000, 600});
        cuenta("CTACLI", {"0000001", "000100000002", "DO", "01", marzo, 200, 200});
        cuenta("CTACLI", {"0000002", "000100000003", "RC", "01", QDate(2026, 3, 10), -150, -150});
        // Settled: nothing to project.
        cuenta("CTACLI", {"0000002", "000100000004", "FA", "01", marzo, 80, 0});
        cuenta("CTAPRO", {"0000009", "000100000011", "FA", "01", QDate(2026, 3, 5), 300, 300});
        inserto(QStringLiteral("INSERT INTO VALOR (CODVALOR,SUCVALOR,NROVALOR,FECHA,FVTO,IMPLOCAL,"
                               "IMPEXTR) VALUES ('CT','0001','00000055',?,?,250,0)"),
                {marzo, QDate(2026, 3, 15)});
        const QDate pago(2026, 3, 20);
        // The base fixture already uses voucher numbers 00000001 to 00000003, and its cheque of
        // 500 due 16/03 on account 2001 stays in the table beside this one.
        cabeza(pago, QStringLiteral("OP"), QStringLiteral("00000004"), QStringLiteral("Pago"));
        // The two lines balance, 700 against -700; linea() turns the sign into D or H and stores
        // the absolute amount as well.
        linea({pago, "OP", "00000004", "0001", "3001", 700});
        linea({pago,
               "OP",
               "00000004",
               "0002",
               "2001",
               -700,
               QDate(2026, 4, 15),
               {},
               "CP",
               "00000777"});
        m_conceptos = QDir(m_dir.path()).filePath(QStringLiteral("CASH.DAT"));
        // Row 1 has a date and an amount but no name. A failed save is fatal, so the test body
        // doesn't run without its concepts.
        ASSERT_TRUE(ConceptosCashFlow::Grabo(
            m_conceptos,
            tabla({{0,
                    {QStringLiteral("Prestamo"), QStringLiteral("15/04/2026"),
                     QStringLiteral("-1000")}},
                   {1, {QString(), QStringLiteral("15/03/2026"), QStringLiteral("5000")}},
                   {2,
                    {QStringLiteral("Cuota, IVA"), QStringLiteral("20/05/2026"),
                     QStringLiteral("-50")}}}),
            {}));
    }

    // Writes one heading row with suffix 0 and the columns from suffix 1 on. The title is padded
    // to 30 so that the S of `meses` lands just after it; a longer title isn't cut and would push
    // the S along. Ten columns or more would make the suffix two digits long.
    void analisis(const char *codigo, const char *titulo,
                  std::initializer_list<std::pair<int, const char *>> columnas, bool meses = false)
    {
        const QString clave = QStringLiteral("SI221") + QLatin1String(codigo);
        fila(clave + QLatin1Char('0'), QString::fromLatin1(titulo).leftJustified(30) +
                                           (meses ? QStringLiteral("S") : QString()));
        int n = 0;
        // {30, "30 Dias"} is stored under SI221011 as "030 30 Dias".
        for (const auto &[dias, rotulo] : columnas)
            fila(clave + QString::number(++n), QString::number(dias).rightJustified(3, u'0') +
                                                   QLatin1Char(' ') + QLatin1String(rotulo));
    }
    void parte(const char *tabla, const char *numero, const char *nombre)
    {
        inserto(
            QStringLiteral("INSERT INTO ") + QLatin1String(tabla) +
                QStringLiteral(" (NUMERO,RAZONSOC,TELEFONOS,AGRUPA) VALUES (?,?,'4444-5555','')"),
            {QLatin1String(numero), QLatin1String(nombre)});
    }
    // Filled by position in braces, so the order of the fields matters and those with defaults
    // must stay last.
    struct Renglon
    {
        const char *parte, *cabeza, *codigo, *condicion;
        QDate fecha;
        double total, saldo;
        const char *moneda = "L";
        double totalME = 0, saldoME = 0;
        // A later row of the voucher: the voucher applied to it.
        const char *aplicado = "000000000000";
        // Null stands for the voucher's own type; cuenta() puts `codigo` in its place.
        const char *codAplicado = nullptr;
    };
    // A row of the ledger (a head voucher unless it names what it applies), due a month after
    // its issue.
    void cuenta(const char *tabla, const Renglon &f)
    {
        // The two ledgers differ only in their first two columns: customers take a seller,
        // suppliers an accounting date equal to the issue date. Any name other than CTACLI takes
        // the suppliers' columns. The due date ignores the condition: an invoice of 01/03 is
        // stored due 01/04 even with condition 03.
        const bool clientes = QLatin1String(tabla) == QLatin1String("CTACLI");
        inserto(QStringLiteral("INSERT INTO ") + QLatin1String(tabla) +
                    (clientes ? QStringLiteral(" (CLIENTE,VENDEDOR,")
                              : QStringLiteral(" (PROVEEDOR,FECCONTAB,")) +
                    QStringLiteral("CABEZA,CODCABEZA,APLICADO,CODAPLICAD,CONDCOMPRA,FECEMISION,"
                                   "FECVENC,NROREAL,MONEDAORIG,LETRA,USUARIO,TOTALML,SALDOML,"
                                   "TOTALME,SALDOME,COTIZACION) VALUES "
                                   "(?,?,?,?,?,?,?,?,?,?,?,'A','ANA',?,?,?,?,1)"),
                {QLatin1String(f.parte),
                 clientes ? QVariant(QStringLiteral("007")) : QVariant(f.fecha),
                 QLatin1String(f.cabeza), QLatin1String(f.codigo), QLatin1String(f.aplicado),
                 QLatin1String(f.codAplicado ? f.codAplicado : f.codigo),
                 QLatin1String(f.condicion), f.fecha, f.fecha.addMonths(1), QLatin1String(f.cabeza),
                 QLatin1String(f.moneda), f.total, f.saldo, f.totalME, f.saldoME});
    }

    // Needs SetUp to have set m_conceptos. This name hides the base class's pedido(), which then
    // has to be called with its class name.
    ProyeccionCashFlow::Pedido pedido(const char *analisis = "01") const
    {
        ProyeccionCashFlow::Pedido p;
        p.analisis = QLatin1String(analisis);
        p.referencia = QDate(2026, 3, 1);
        p.secciones.fill(true);
        p.conceptos = m_conceptos;
        return p;
    }
    std::optional<QByteArray> proyecto(
        const ProyeccionCashFlow::Pedido &p, bool &impreso,
        const std::function<bool()> &cancelo = [] { return false; })
    {
        // Columnas has to fill the buckets before Imprimo reads them. It is checked with EXPECT
        // because ASSERT can't be used in a function that returns a value, so printing goes on
        // even if it fails.
        ProyeccionSaldos::Cubetas c;
        EXPECT_TRUE(ProyeccionCashFlow::Columnas(p, c));
        return ListadoDePrueba::EnTexto(
            m_dir.filePath(QStringLiteral("cash.txt")),
            [&](RegistroListado &r) { return ProyeccionCashFlow::Imprimo(r, p, c, cancelo); },
            impreso, 66);
    }
    // The lines after the heading's eleven; nothing when no file was kept.
    std::optional<QStringList> cuerpo(const ProyeccionCashFlow::Pedido &p)
    {
        bool impreso = false;
        const std::optional<QByteArray> t = proyecto(p, impreso);
        if (!t)
            return std::nullopt;
        QStringList l = QString::fromLatin1(*t).remove(QLatin1Char('\r')).split(QLatin1Char('\n'));
        // Text ending in a line feed splits into one extra empty item; only that one is dropped,
        // so blank lines before it still count.
        if (!l.isEmpty() && l.last().isEmpty())
            l.removeLast();
        // With eleven lines or fewer this gives an empty list, which is not the same as the
        // nothing returned when there is no file.
        return l.mid(11);
    }
    // Reads from cash_flow/ and hides the base version, which reads from listados_fondos/. A file
    // that can't be opened fails the test and gives empty bytes.
    static QByteArray esperado(const char *archivo)
    {
        QFile f(RutasDePrueba::Fixture(QStringLiteral("cash_flow/") + QLatin1String(archivo)));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        return f.readAll();
    }
    // A line of the label and the amounts (empty for none) as the layout places them.
    static QString esperada(const char *rotulo, std::initializer_list<const char *> montos,
                            const char *total)
    {
        // The label is decoded as UTF-8 so that an accented letter takes one place of the 31; a
        // longer label isn't cut and shifts the amounts.
        QString t = QString::fromUtf8(rotulo).leftJustified(31);
        int n = 0;
        for (const char *m : montos) {
            t += QString::fromLatin1(m).rightJustified(14);
            ++n;
        }
        // Blanks fill the unused columns out of six, so the total keeps its place: three amounts
        // give 31 + 42 + 42 + 16 = 131 characters. An empty amount still takes its 14.
        t += QString(14 * (6 - n), u' ') + QString::fromLatin1(total).rightJustified(16);
        return t;
    }

    QString m_conceptos;
};
