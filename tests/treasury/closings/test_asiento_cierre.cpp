// The accounting entry of a period's fund movements on each engine: the summary table and the
// entry number worked out by hand, summary and detailed entries read back from the interchange
// file field by field in the three versions, a version-6 record checked at its positions, what
// an unbalanced, listed-only or stopped run leaves, the listing, and the direct entry into the
// accounting database with the movements marked.

#include "AsientoCierre.h"
#include "AvisosDeEventos.h"
#include "ConexionQueFalla.h"
#include "ContabilidadDePrueba.h"
#include "DatosGenerales.h"
#include "EmpresaActual.h"
#include "ListadoDePrueba.h"
#include "PruebaFondos.h"
#include "RegistroAsiento.h"
#include "RegistrosDeAsiento.h"
#include "TablasFilas.h"

#include <QFile>

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using namespace Cierres;

TEST(AsientoCierre, ElNumeroDeAsientoConSuPrefijo)
{
    const struct
    {
        const char *prefijo, *tecleado, *numero;
    } casos[] = {{"MF", "MF0041", "MF0041"},
                 {"MF", "7", "MF0007"},
                 {"M ", "1234567", "M34567"},
                 {"", "12", "000012"},
                 {"MF", "", "MF0000"}};
    for (const auto &c : casos)
        EXPECT_EQ(NumeroAsiento(QString::fromLatin1(c.prefijo), QString::fromLatin1(c.tecleado)),
                  QLatin1String(c.numero))
            << c.tecleado;
}

// Debits and credits of one account stay two rows; equal keys add up, each sum rounded; the rows
// go in key order; the 9991st key is refused, while a known key still adds.
TEST(AsientoCierre, LaTablaDelResumen)
{
    const qint16 antes = DatosGenerales.DecimalImporte;
    DatosGenerales.DecimalImporte = 2;
    const auto fila = [](const char *dh, const char *cuenta, double local, double extranjero) {
        return FilaResumen{QLatin1String(dh),
                           QString::fromLatin1(cuenta).leftJustified(12),
                           QString(12, u' '),
                           QString(12, u' '),
                           local,
                           extranjero};
    };
    ResumenAsiento r;
    EXPECT_TRUE(r.Agrego(fila("H", "1.1.01", 10.005, 1)));
    EXPECT_TRUE(r.Agrego(fila("D", "1.1.01", 4, 0.125)));
    EXPECT_TRUE(r.Agrego(fila("H", "1.1.01", 0.1, 0)));
    EXPECT_TRUE(r.Agrego(fila("D", "0.9", 1, 0)));
    r.Ordeno();
    ASSERT_EQ(r.Filas().size(), 3u);
    EXPECT_EQ(r.Filas()[0].cuenta.trimmed(), QStringLiteral("0.9"));
    EXPECT_EQ(r.Filas()[1].dh + r.Filas()[1].cuenta.trimmed(), QStringLiteral("D1.1.01"));
    EXPECT_DOUBLE_EQ(r.Filas()[1].extranjero, 0.13);
    EXPECT_EQ(r.Filas()[2].dh, QStringLiteral("H"));
    EXPECT_DOUBLE_EQ(r.Filas()[2].local, 10.11);

    ResumenAsiento lleno;
    for (int i = 0; i < ResumenAsiento::kMaximo; ++i)
        ASSERT_TRUE(lleno.Agrego(fila("D", QByteArray::number(i).constData(), 1, 0)));
    EXPECT_FALSE(lleno.Agrego(fila("D", "X", 1, 0)));
    EXPECT_TRUE(lleno.Agrego(fila("D", "5", 1, 0)));
    DatosGenerales.DecimalImporte = antes;
}

const QDate kDia1(2026, 3, 2), kDia2(2026, 3, 5);

class AsientoCierrePrueba : public PruebaFondos
{
protected:
    void SetUp() override
    {
        PruebaFondos::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_antes = std::make_unique<struct DatosGenerales>(DatosGenerales);
        DatosGenerales.PeriodoFondos.Prefijo = QStringLiteral("MF");
        DatosGenerales.PeriodoFondos.TipoContab = QStringLiteral("B");
        DatosGenerales.PeriodoFondos.AsientoDirecto = QStringLiteral("N");
        DatosGenerales.CCosto = 2;
        DatosGenerales.NMOD.clear();
        DirectorioEmpresaActual = base->carpeta();
        ruta = base->carpeta() + QStringLiteral("ACFDOS.DAT");
        // CAJA takes its lines' cost centres; BCO1 and VAL share one accounting account.
        planCuenta("CAJA", "E", "1.1.01", "S");
        planCuenta("BCO1", "B", "1.1.02", "N");
        planCuenta("VAL", "V", "1.1.02", "N");
        planCuenta("CONTRA", "Y", "2.1.01", "N");
        filaTablas(QStringLiteral("SI00152"),
                   funcionTablas({{1, "MF"}, {3, "2026010120261231"}, {35, "B"}, {37, "N"}}));
        ejecuto(QStringLiteral("UPDATE TABLAS SET ALFA01 = 'conservo' WHERE CLAVE = 'SI00152'"));
        // The notice tells whether the period was stored when it went.
        AvisosDeEventos::Instalo([this](const QString &codigo, const QString &texto) {
            avisos << codigo + u' ' + texto + u' ' + periodo();
        });

        // Movement OP 1 on day 1: 100 from the bank (10 in foreign currency) to cash, centre
        // CC1; movement BD 2 on day 5: 30 from values to the bank; the cash paid out twice.
        movimiento(kDia1, "OP", "00000001", "Pago uno");
        linea(kDia1, "OP", "00000001", "0001", "CAJA", "D", 60, 6, "CC1", "Efectivo");
        linea(kDia1, "OP", "00000001", "0002", "CAJA", "D", 40, 4, "CC2", "Efectivo");
        linea(kDia1, "OP", "00000001", "0003", "BCO1", "H", 100, 10, "", "Cheque");
        movimiento(kDia2, "BD", "00000002", "Deposito dos");
        linea(kDia2, "BD", "00000002", "0001", "BCO1", "D", 30, 0, "", "Deposito");
        linea(kDia2, "BD", "00000002", "0002", "VAL", "H", 30, 0, "", "Valores");
    }
    void TearDown() override
    {
        AvisosDeEventos::Instalo({});
        if (m_antes)
            DatosGenerales = *m_antes;
        DirectorioEmpresaActual.clear();
        PruebaFondos::TearDown();
    }

    void planCuenta(const char *numero, const char *tipo, const char *contable, const char *centro)
    {
        cuenta(QLatin1String(numero), QLatin1String(tipo));
        inserto(QStringLiteral("UPDATE PLANCTAS SET CTCONTABLE = ?, GENCCOSTO = ?, GENANEGOC = 'N' "
                               "WHERE NROCUENTA = ?"),
                {QLatin1String(contable), QLatin1String(centro), QLatin1String(numero)});
    }
    void movimiento(const QDate &fecha, const char *codigo, const char *numero, const char *texto,
                    const char *generado = "")
    {
        inserto(QStringLiteral("INSERT INTO MOVFDOSC (FECHA,CODIGO,CASA,NUMERO,LETRA,TEXTO,ORIGMOV,"
                               "GENERADO) VALUES (?,?,'0001',?,'X',?,'MF',?)"),
                {fecha, QLatin1String(codigo), QLatin1String(numero), QLatin1String(texto),
                 *generado ? QVariant(QLatin1String(generado)) : QVariant()});
    }
    void linea(const QDate &fecha, const char *codigo, const char *numero, const char *rng,
               const char *cuenta, const char *dh, double local, double extranjero,
               const char *centro, const char *concepto)
    {
        inserto(QStringLiteral("INSERT INTO MOVFDOSI (FECHA,CODIGO,CASA,NUMERO,LETRA,RNG,CUENTA,"
                               "CCOSTO,DH,IMPLOCAL,IMPEXTR,CODCOMP,NROCOMP,CONCEPTO,COTIZACION) "
                               "VALUES (?,?,'0001',?,'X',?,?,?,?,?,?,'EF','00000777',?,?)"),
                {fecha, QLatin1String(codigo), QLatin1String(numero), QLatin1String(rng),
                 QLatin1String(cuenta), QLatin1String(centro), QLatin1String(dh), local, extranjero,
                 QLatin1String(concepto), extranjero == 0 ? 0 : local / extranjero});
    }

    ParametrosAsiento pedido(bool resumido, int formato)
    {
        ParametrosAsiento p;
        p.desde = QDate(2026, 3, 1);
        p.hasta = QDate(2026, 3, 31);
        p.resumido = resumido;
        p.formato = formato;
        p.asiento = QStringLiteral("41");
        p.codigoComp = QStringLiteral("5");
        p.sucursalComp = QStringLiteral("3");
        p.numeroComp = QStringLiteral("77");
        p.texto = QStringLiteral("Fondos de marzo");
        p.archivo = ruta;
        return p;
    }

    // Each record as "entry line side account centre local foreign voucher date".
    QStringList registros(int formato)
    {
        return RegistrosDeAsiento(ruta, formato, [](const RutinasPemrin::LineaAsiento &l) {
            return QStringList{l.Asiento,
                               QString::number(l.Renglon),
                               l.DH,
                               l.Cuenta.trimmed(),
                               l.CCosto.trimmed(),
                               QString::number(l.ImpLocal, 'f', 2),
                               QString::number(l.ImpExtr, 'f', 2),
                               l.Codigo + l.Casa + l.Numero,
                               l.Fecha.toString(QStringLiteral("MMdd"))}
                .join(u' ')
                .simplified();
        });
    }
    QString periodo() { return funcionTablas(QStringLiteral("SI00152")).mid(18, 16); }

    std::unique_ptr<struct DatosGenerales> m_antes;
    QString ruta;
    QStringList avisos;
};

// Cash's two centres are two lines; the bank's debit and credit stay apart; the bank and values
// accounts merge on 1.1.02; the summary voucher is padded and every line dated at the period
// end. The period is stored in its positions alone.
TEST_P(AsientoCierrePrueba, ElResumidoEnLasTresVersiones)
{
    const QStringList lineas{"MF0041 1 D 1.1.01 CC1 60.00 6.00 05000300000077 0331",
                             "MF0041 2 D 1.1.01 CC2 40.00 4.00 05000300000077 0331",
                             "MF0041 3 D 1.1.02 30.00 0.00 05000300000077 0331",
                             "MF0041 4 H 1.1.02 130.00 10.00 05000300000077 0331"};
    // What the general data in memory held of the last generation when it was loaded.
    DatosGenerales.PeriodoFondos.AsientoDesde = QDate(2026, 1, 1);
    DatosGenerales.PeriodoFondos.AsientoHasta = QDate(2026, 1, 31);
    for (int formato : {5, 6}) {
        SCOPED_TRACE(formato);
        ParametrosAsiento p = pedido(true, formato);
        EXPECT_TRUE(GeneroAsiento(p, {}, nullptr)) << dialogos.textos().join(u'|').toStdString();
        EXPECT_EQ(registros(formato), lineas);
        EXPECT_EQ(p.asiento, QStringLiteral("MF0041"));
        EXPECT_EQ(p.numeroComp, QStringLiteral("00000077"));
    }
    // Version 3 writes the header after the lines.
    ParametrosAsiento p = pedido(true, 3);
    ASSERT_TRUE(GeneroAsiento(p, {}, nullptr));
    const QStringList leidos = registros(3);
    ASSERT_EQ(leidos.size(), 5) << leidos.join(u'|').toStdString();
    EXPECT_TRUE(leidos[0].startsWith(QStringLiteral("MF0041 1 D 1.1.01 CC1 60.00 6.00")))
        << leidos[0].toStdString();
    EXPECT_TRUE(leidos[4].startsWith(QStringLiteral("MF0041 0 "))) << leidos[4].toStdString();
    EXPECT_TRUE(leidos[4].endsWith(QStringLiteral("05000300000077 0331")))
        << leidos[4].toStdString();
    EXPECT_EQ(periodo(), QStringLiteral("2026030120260331"));
    // The general data in memory keeps the dates it was loaded with until it is loaded again:
    // the purge's limit moves when the closings are opened again.
    EXPECT_EQ(DatosGenerales.PeriodoFondos.AsientoDesde, QDate(2026, 1, 1));
    EXPECT_EQ(DatosGenerales.PeriodoFondos.AsientoHasta, QDate(2026, 1, 31));
    EXPECT_EQ(funcionTablas(QStringLiteral("SI00152")).left(18),
              QStringLiteral("MF2026010120261231"));
    EXPECT_EQ(columna(QStringLiteral("SELECT ALFA01 FROM TABLAS WHERE CLAVE = 'SI00152'")),
              QStringList{QStringLiteral("conservo")});
    EXPECT_EQ(avisos.size(), 3);
    EXPECT_EQ(avisos.value(0), QStringLiteral("6080109 Desde Fecha: 01/03/2026 Hasta Fecha: "
                                              "31/03/2026 2026030120260331"));
}

// One entry per movement, numbers advancing; the line's own voucher; with system "C" no
// foreign amounts; with the closing date checked every entry on the period end; the code range.
TEST_P(AsientoCierrePrueba, ElDetalladoUnoPorMovimiento)
{
    ParametrosAsiento p = pedido(false, 5);
    ASSERT_TRUE(GeneroAsiento(p, {}, nullptr)) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(registros(5), (QStringList{"MF0041 1 D 1.1.01 CC1 60.00 6.00 EF000100000777 0302",
                                         "MF0041 2 D 1.1.01 CC2 40.00 4.00 EF000100000777 0302",
                                         "MF0041 3 H 1.1.02 100.00 10.00 EF000100000777 0302",
                                         "MF0042 1 D 1.1.02 30.00 0.00 EF000100000777 0305",
                                         "MF0042 2 H 1.1.02 30.00 0.00 EF000100000777 0305"}));

    DatosGenerales.PeriodoFondos.TipoContab = QStringLiteral("C");
    p = pedido(false, 5);
    p.fechaCierre = true;
    p.codigoDesde = QStringLiteral("OP");
    ASSERT_TRUE(GeneroAsiento(p, {}, nullptr));
    EXPECT_EQ(registros(5), (QStringList{"MF0041 1 D 1.1.01 CC1 60.00 0.00 EF000100000777 0331",
                                         "MF0041 2 D 1.1.01 CC2 40.00 0.00 EF000100000777 0331",
                                         "MF0041 3 H 1.1.02 100.00 0.00 EF000100000777 0331"}));
}

// Version 3 opens each detailed entry with its header, even when none of its lines has an
// account in the chart: the missing account's lines are left out.
TEST_P(AsientoCierrePrueba, ElDetalladoVersionTresConUnaCuentaQueFalta)
{
    movimiento(kDia2, "OP", "00000009", "Sin cuenta");
    linea(kDia2, "OP", "00000009", "0001", "NOESTA", "D", 5, 0, "", "");
    ParametrosAsiento p = pedido(false, 3);
    p.codigoDesde = QStringLiteral("OP");
    ASSERT_TRUE(GeneroAsiento(p, {}, nullptr)) << dialogos.textos().join(u'|').toStdString();
    const QStringList r = registros(3);
    ASSERT_EQ(r.size(), 5) << r.join(u'|').toStdString();
    EXPECT_TRUE(r[0].startsWith(QStringLiteral("MF0041 0 "))) << r[0].toStdString();
    EXPECT_TRUE(r[0].endsWith(QStringLiteral("OP000100000001 0302"))) << r[0].toStdString();
    EXPECT_TRUE(r[4].startsWith(QStringLiteral("MF0042 0 "))) << r[4].toStdString();
    EXPECT_TRUE(r[4].endsWith(QStringLiteral("OP000100000009 0305"))) << r[4].toStdString();
}

// A version-6 line at the positions of its layout: marks, dates, entry, account, side, amounts
// as signed hundredths, the rate in ten-thousandths, the header text, the origin and CR LF.
TEST_P(AsientoCierrePrueba, UnRegistroDeVersionSeisEnSusPosiciones)
{
    ParametrosAsiento p = pedido(false, 6);
    p.codigoDesde = QStringLiteral("OP");
    ASSERT_TRUE(GeneroAsiento(p, {}, nullptr));
    QFile f(ruta);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray todo = f.readAll();
    ASSERT_EQ(todo.size(), 3 * 582);
    const QByteArray r = todo.mid(2 * 582, 582);
    const auto en = [&r](int desde, int largo) { return r.mid(desde - 1, largo); };
    EXPECT_EQ(en(1, 2), "60");
    EXPECT_EQ(en(3, 8), "20260302");
    EXPECT_EQ(en(11, 6), "MF0041");
    EXPECT_EQ(en(17, 4), "0003");
    EXPECT_EQ(en(21, 12), "1.1.02      ");
    EXPECT_EQ(en(69, 14), "EF000100000777");
    EXPECT_EQ(en(83, 1), "H");
    EXPECT_EQ(en(84, 16), QByteArray(11, ' ') + "10000");
    EXPECT_EQ(en(100, 16), QByteArray(12, ' ') + "1000");
    EXPECT_EQ(en(116, 16), QByteArray(10, ' ') + "100000");
    EXPECT_EQ(en(132, 30), QByteArray("Cheque").leftJustified(30));
    EXPECT_EQ(en(162, 1), "X");
    EXPECT_EQ(en(163, 8), "20260302");
    EXPECT_EQ(en(361, 8), "20260302");
    EXPECT_EQ(en(411, 50), QByteArray("Pago uno").leftJustified(50));
    EXPECT_EQ(en(461, 1), "N");
    EXPECT_EQ(en(467, 14), "OP000100000001");
    EXPECT_EQ(en(481, 2), "MF");
    EXPECT_EQ(en(491, 1), "X");
    EXPECT_EQ(r.right(2), "\r\n");
}

// Under "CASP" the movements of one day are one entry; a number with no successor stops the
// run without a file.
TEST_P(AsientoCierrePrueba, PorDiaYSinNumeroSiguiente)
{
    movimiento(kDia1, "OP", "00000003", "Mismo dia");
    linea(kDia1, "OP", "00000003", "0001", "CAJA", "H", 5, 0, "", "");
    linea(kDia1, "OP", "00000003", "0002", "BCO1", "D", 5, 0, "", "");
    DatosGenerales.NMOD = QStringLiteral("CASP");
    ParametrosAsiento p = pedido(false, 6);
    ASSERT_TRUE(GeneroAsiento(p, {}, nullptr));
    QStringList asientos;
    for (const QString &r : registros(6))
        asientos << r.section(u' ', 0, 1);
    EXPECT_EQ(asientos, (QStringList{"MF0041 1", "MF0041 2", "MF0041 3", "MF0041 4", "MF0041 5",
                                     "MF0042 1", "MF0042 2"}));
    QFile::remove(ruta);
    DatosGenerales.NMOD.clear();
    DatosGenerales.PeriodoFondos.Prefijo = QStringLiteral("  ");
    p = pedido(false, 6);
    p.asiento = QStringLiteral("999999");
    dialogos.olvido();
    EXPECT_FALSE(GeneroAsiento(p, {}, nullptr));
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("No hay más números de asiento.")});
    EXPECT_FALSE(QFile::exists(ruta));
}

// An unbalanced entry, a listed-only run and a stop leave no file and the period unchanged;
// nothing to enter is told. The file there before stays whole.
TEST_P(AsientoCierrePrueba, LoQueDejaUnaCorridaQueNoTermina)
{
    {
        QFile viejo(ruta);
        ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
        viejo.write("anterior");
    }
    const QString antes = funcionTablas(QStringLiteral("SI00152"));
    const auto archivo = [this] {
        QFile f(ruta);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no existe>");
    };
    linea(kDia2, "BD", "00000002", "0003", "CAJA", "D", 0.01, 0, "", "");
    ParametrosAsiento p = pedido(true, 5);
    EXPECT_FALSE(GeneroAsiento(p, {}, nullptr));
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Asiento No Balancea")});
    EXPECT_EQ(archivo(), "anterior");

    ejecuto(QStringLiteral("DELETE FROM MOVFDOSI WHERE RNG = '0003' AND CODIGO = 'BD'"));
    p = pedido(true, 5);
    p.generaArchivo = false;
    EXPECT_TRUE(GeneroAsiento(p, {}, nullptr));
    EXPECT_EQ(archivo(), "anterior");

    p = pedido(false, 5);
    EXPECT_FALSE(GeneroAsiento(p, {[] { return true; }, {}, {}, {}, {}}, nullptr));
    EXPECT_EQ(archivo(), "anterior");

    dialogos.olvido();
    p = pedido(true, 5);
    p.codigoDesde = QStringLiteral("ZZ");
    EXPECT_FALSE(GeneroAsiento(p, {}, nullptr));
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Ningún Renglón Generado")});
    EXPECT_EQ(archivo(), "anterior");
    EXPECT_EQ(funcionTablas(QStringLiteral("SI00152")), antes);
    // Only the listed-only run ended, and only it told.
    EXPECT_EQ(avisos.size(), 1);
}

TEST_P(AsientoCierrePrueba, ElListadoDelAsiento)
{
    bool impreso = false;
    const auto salida = ListadoDePrueba::EnTexto(
        base->carpeta() + QStringLiteral("asiento.txt"),
        [this](RegistroListado &r) {
            ParametrosAsiento p = pedido(false, 6);
            return GeneroAsiento(p, {}, &r);
        },
        impreso);
    ASSERT_TRUE(impreso);
    ASSERT_TRUE(salida);
    const QString texto = QString::fromLatin1(*salida);
    EXPECT_EQ(ListadoDePrueba::Cuento(
                  texto, QStringLiteral("Asiento Contable del Periodo 01/03/2026 al 31/03/2026")),
              1);
    // Its own heading: the company and "Pag.Nro.:", the listing date alone, the title set one
    // column left of the centre.
    const QString titulo = QStringLiteral("Asiento Contable del Periodo 01/03/2026 al 31/03/2026");
    EXPECT_EQ(ListadoDePrueba::Cuento(
                  texto, QStringLiteral("^") +
                             QRegularExpression::escape(
                                 DatosGenerales.NombreEmpresa.left(40).leftJustified(40)) +
                             QStringLiteral(" {77}Pag\\.Nro\\.:1\r?$")),
              1)
        << texto.toStdString();
    EXPECT_EQ(ListadoDePrueba::Cuento(texto, QStringLiteral("^Fecha : \\d\\d/\\d\\d/\\d{4}\r?$")),
              1);
    EXPECT_EQ(ListadoDePrueba::Cuento(
                  texto, QStringLiteral("^ {%1}").arg((131 - titulo.size()) / 2 - 1) + titulo),
              1);
    EXPECT_EQ(ListadoDePrueba::Cuento(texto, QStringLiteral("Hoja Nro:")), 0);
    EXPECT_EQ(ListadoDePrueba::Cuento(texto, QStringLiteral("^FECHA  N.ASTO CC N.CMP.")), 1);
    EXPECT_EQ(ListadoDePrueba::Cuento(texto, QStringLiteral("^Pago uno\r?$")), 1);
    // The voucher only on the first line of each movement.
    EXPECT_EQ(ListadoDePrueba::Cuento(texto, QStringLiteral("^020326 MF0041 EF 000777 1.1.01")), 1);
    EXPECT_EQ(ListadoDePrueba::Cuento(texto, QStringLiteral("^ {24}1.1.01 ")), 1);
    // The totals under the lines' amount columns.
    EXPECT_EQ(ListadoDePrueba::Cuento(texto, QStringLiteral("^ {9}CONTROL DE BALANCEO {82}0,00 {13}"
                                                            "0,00\r?$")),
              1)
        << texto.toStdString();

    // A stopped run discards the listing.
    const auto parado = ListadoDePrueba::EnTexto(
        base->carpeta() + QStringLiteral("parado.txt"),
        [this](RegistroListado &r) {
            ParametrosAsiento p = pedido(false, 6);
            p.asiento = QStringLiteral("MF9999");
            DatosGenerales.PeriodoFondos.Prefijo = QStringLiteral("MF");
            linea(kDia2, "BD", "00000002", "0003", "CAJA", "D", 0.01, 0, "", "");
            return GeneroAsiento(p, {}, &r);
        },
        impreso);
    EXPECT_FALSE(impreso);
    EXPECT_FALSE(parado) << "an unbalanced entry discards its listing";
}

// The spreadsheet takes eleven cells a line: the titles once, the entry's text in the first
// cell, texts and amounts as such, and the balance control.
TEST_P(AsientoCierrePrueba, ElAsientoEnElLibroDeCalculo)
{
    const LibroDeCalculo::Celdas celdas = ListadoDePrueba::EnLibro(
        base->carpeta() + QStringLiteral("asiento.xlsx"), dialogos,
        [this](RegistroListado &r) {
            ParametrosAsiento p = pedido(true, 5);
            return GeneroAsiento(p, {}, &r);
        },
        60);
    QStringList primeras;
    for (const auto &fila : celdas)
        primeras << fila.value(0).toString();
    EXPECT_EQ(primeras.count(QStringLiteral("FECHA")), 1);
    EXPECT_TRUE(primeras.contains(QStringLiteral("Fondos de marzo")));
    ASSERT_TRUE(primeras.contains(QStringLiteral("CONTROL DE BALANCEO")));
    QStringList titulos;
    for (int c = 0; c < 11; ++c)
        titulos
            << celdas[std::size_t(primeras.indexOf(QStringLiteral("FECHA")))].value(c).toString();
    EXPECT_EQ(titulos, (QStringList{"FECHA", "N.ASTO", "CC", "N.COMPR.", "NRO DE CTA", "NOMBRE",
                                    "C.COSTO", "A.NEGOCIO", "DH", "IMPORTE", "IMPORTE M.E."}));
    bool hallada = false;
    for (const auto &f : celdas) {
        if (f.value(4).toString() != QLatin1String("1.1.02") ||
            f.value(8).toString() != QLatin1String("H"))
            continue;
        hallada = true;
        EXPECT_EQ(f.value(0).toString(), QStringLiteral("310326"));
        EXPECT_EQ(f.value(1).toString(), QStringLiteral("MF0041"));
        EXPECT_EQ(f.value(3).toString(), QStringLiteral("00000077"));
        EXPECT_DOUBLE_EQ(f.value(9).toDouble(), 130);
        EXPECT_DOUBLE_EQ(f.value(10).toDouble(), 10);
    }
    EXPECT_TRUE(hallada);
    const auto &control =
        celdas[std::size_t(primeras.indexOf(QStringLiteral("CONTROL DE BALANCEO")))];
    EXPECT_DOUBLE_EQ(control.value(9).toDouble(), 0);
    EXPECT_DOUBLE_EQ(control.value(10).toDouble(), 0);
}

class AsientoCierreContable : public EnContabilidad<AsientoCierrePrueba>
{
protected:
    int asientos() const
    {
        return CuentaDe(*ConexionContabilidad, QStringLiteral("SELECT COUNT(*) FROM ASIENTOI"));
    }
    QStringList generados()
    {
        return columna(QStringLiteral("SELECT NUMERO FROM MOVFDOSC WHERE GENERADO = 'S' ORDER BY "
                                      "NUMERO"));
    }
};

// Condition "N" leaves the movements already generated out; declining the import leaves no
// mark, no file and no period; accepting it posts the entries, marks the movements and stores
// the period; "A" takes them all again.
TEST_P(AsientoCierreContable, LaEntradaDirectaMarcaLosMovimientos)
{
    for (const char *cuenta : {"1.1.01", "1.1.02"})
        m_contabilidad->Ejecuto(
            QStringLiteral("INSERT INTO CUENTAS (NROCUENTA,NOMCUENTA,GENCCOSTO,GENANEGOC,"
                           "IMPUTABLE,IMPUTABLEO) VALUES (?,?,'N','N','S','S')"),
            {QString::fromLatin1(cuenta), QStringLiteral("Cuenta")});
    for (const char *centro : {"CC1", "CC2"})
        m_contabilidad->Centro("CCOSTOS", QString::fromLatin1(centro), QStringLiteral("Centro"),
                               QStringLiteral("S"));
    m_contabilidad->Ejecuto(QStringLiteral("INSERT INTO TABLASC (CLAVE,FUNCION) VALUES (?,?)"),
                            {QStringLiteral("CG011EF"), QStringLiteral("Efectivo")});
    DatosGenerales.PeriodoFondos.AsientoDirecto = QStringLiteral("S");
    ejecuto(QStringLiteral("UPDATE MOVFDOSC SET GENERADO = 'S' WHERE CODIGO = 'BD'"));
    const QString antes = periodo();

    dialogos.respondo(Dialogos::Respuesta::No);
    ParametrosAsiento p = pedido(false, 6);
    EXPECT_FALSE(GeneroAsiento(p, {}, nullptr));
    EXPECT_EQ(generados(), QStringList{QStringLiteral("00000002")});
    EXPECT_FALSE(QFile::exists(ruta));
    EXPECT_EQ(periodo(), antes);
    EXPECT_EQ(asientos(), 0);

    // Each statement of the import refused in turn: no entry, no mark, no file, no period.
    for (int n = 1;; ++n) {
        SCOPED_TRACE(n);
        dialogos.olvido();
        dialogos.respondo(Dialogos::Respuesta::Si);
        ConexionQueFalla falla(*ConexionContabilidad, n);
        p = pedido(false, 6);
        const bool hecho = GeneroAsiento(p, {}, nullptr);
        if (!falla.fallo()) {
            ASSERT_TRUE(hecho) << dialogos.textos().join(u'|').toStdString();
            break;
        }
        EXPECT_FALSE(hecho);
        EXPECT_EQ(generados(), QStringList{QStringLiteral("00000002")});
        EXPECT_FALSE(QFile::exists(ruta));
        EXPECT_EQ(periodo(), antes);
        EXPECT_EQ(asientos(), 0);
    }
    EXPECT_EQ(asientos(), 3);
    EXPECT_EQ(generados(), (QStringList{"00000001", "00000002"}));
    EXPECT_EQ(registros(6).size(), 3);
    EXPECT_EQ(periodo(), QStringLiteral("2026030120260331"));

    ConexionContabilidad->Execute(QStringLiteral("DELETE FROM ASIENTOI"));
    ConexionContabilidad->Execute(QStringLiteral("DELETE FROM ASIENTOC"));
    dialogos.olvido();
    dialogos.respondo(Dialogos::Respuesta::Si);
    p = pedido(false, 6);
    p.condicion = QStringLiteral("A");
    EXPECT_TRUE(GeneroAsiento(p, {}, nullptr)) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(asientos(), 5);
}

TMOX_MOTORES_DE_PRUEBA(AsientoCierrePrueba);
TMOX_MOTORES_DE_PRUEBA(AsientoCierreContable);

} // namespace
