// The load of prices from a workbook on SQLite and on PostgreSQL: the roundings and the rules of
// prices, discounts and zeros, the rows skipped, and that a failing write keeps nothing.

#include "ActualizacionPlanilla.h"
#include "BorradasSinConfirmar.h"
#include "ComboMultiColumna.h"
#include "FRMActualizacionAutomaticaPrecios.h"
#include "FilasDeArticulo.h"
#include "LibroBomba.h"
#include "MarcasDePrueba.h"
#include "PicoDeMemoria.h"
#include "RutasDePrueba.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlError>
#include <QTemporaryDir>
#include <QTest>

#include <xlsxwriter.h>

#include <optional>
#include <vector>

namespace {

namespace APl = ActualizacionPlanilla;

const QDate kDiaCarga(2024, 5, 10);

// A sheet row: article, (B unused), list, price, customer, discount; nullptr leaves a cell empty.
struct FilaHoja
{
    const char *articulo;
    const char *lista;
    const char *precio;
    const char *cliente;
    const char *descuento;
};

class ActualizacionPlanillaPrueba : public FilasDeArticulo
{
protected:
    void SetUp() override
    {
        FilasDeArticulo::SetUp();
        m_datos = DatosGenerales;
        DatosGenerales.DecimalPrecios = 2;
        DatosGenerales.DecimalPreciosME = 3;
    }
    void TearDown() override
    {
        DatosGenerales = m_datos;
        FilasDeArticulo::TearDown();
    }
    // Writes the rows under a heading row; a cell that reads as a number is written as one.
    QString libro(const std::vector<FilaHoja> &filas)
    {
        const QString ruta = m_carpeta.filePath(QStringLiteral("precios.xlsx"));
        lxw_workbook *wb = workbook_new(ruta.toLocal8Bit().constData());
        lxw_worksheet *h = workbook_add_worksheet(wb, "Precios");
        const char *titulos[] = {"Articulo", "Nada", "Lista", "Precio", "Cliente", "Descuento"};
        for (int n = 0; n < 6; ++n)
            worksheet_write_string(h, 0, static_cast<lxw_col_t>(n), titulos[n], nullptr);
        int fila = 1;
        for (const FilaHoja &f : filas) {
            const char *celdas[] = {f.articulo, nullptr, f.lista, f.precio, f.cliente, f.descuento};
            for (int n = 0; n < 6; ++n) {
                if (!celdas[n])
                    continue;
                bool numero = false;
                const double v = QString::fromLatin1(celdas[n]).toDouble(&numero);
                if (numero && n >= 3 && n != 4)
                    worksheet_write_number(h, static_cast<lxw_row_t>(fila),
                                           static_cast<lxw_col_t>(n), v, nullptr);
                else
                    worksheet_write_string(h, static_cast<lxw_row_t>(fila),
                                           static_cast<lxw_col_t>(n), celdas[n], nullptr);
            }
            ++fila;
        }
        EXPECT_EQ(workbook_close(wb), LXW_NO_ERROR);
        return ruta;
    }
    void precio(const QString &articulo, const QString &cliente, double p, double d = 0)
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO LISTAS (ARTICULO,CLIENTE,LISTA,MONEDA,INCLUYEIMP,PRECIO,"
                           "DESCTO) VALUES (?,?,'01','X','X',?,?)"),
            {articulo, cliente, p, d}));
    }
    // Price, discount and currency of the row; nothing when there is none.
    std::optional<QString> leo(const QString &articulo,
                               const QString &cliente = QStringLiteral("0"))
    {
        const Recordset rst = LecturaDe(
            *ConexionGestion,
            QStringLiteral("SELECT PRECIO,DESCTO,MONEDA FROM LISTAS WHERE ARTICULO = ? AND "
                           "CLIENTE = ? AND LISTA = '01'"),
            {articulo, cliente});
        if (rst.Eof())
            return std::nullopt;
        return QString::number(rst.Fields(0).toDouble()) + QLatin1Char('/') +
               QString::number(rst.Fields(1).toDouble()) + QLatin1Char('/') +
               rst.Texto(QStringLiteral("MONEDA")).trimmed();
    }
    APl::Columnas columnas(bool ceros)
    {
        APl::Columnas c;
        c.cliente = QStringLiteral("E");
        c.descuento = QStringLiteral("F");
        c.preciosCero = ceros;
        return c;
    }

    QTemporaryDir m_carpeta;
    struct DatosGenerales m_datos;
};

TEST_P(ActualizacionPlanillaPrueba, PreciosDescuentosYCerosSegunLaPlanilla)
{
    precio(QStringLiteral("E1"), QStringLiteral("0"), 3);
    precio(QStringLiteral("E2"), QStringLiteral("C1"), 3);
    precio(QStringLiteral("E3"), QStringLiteral("0"), 3, 1);
    precio(QStringLiteral("E4"), QStringLiteral("0"), 3, 1);
    precio(QStringLiteral("E5"), QStringLiteral("0"), 3, 1);
    const QString ruta = libro({
        {"N1", "01", "12.345", nullptr, nullptr}, // new, rounded to two decimals
        {"E1", "01", "7", nullptr, "9"},          // price and discount: the discount drops
        {"E2", "01", nullptr, "C1", "5"},         // discount only
        {"E3", "01", nullptr, nullptr, nullptr},  // empty price cell: left as it was
        {"E4", "01", "0", nullptr, nullptr},      // zero, not written without the box
        {"E5", "01", "abc", nullptr, nullptr},    // letters read 0
        {nullptr, "01", "4", nullptr, nullptr},   // no article: skipped
        {"N2", nullptr, "4", nullptr, nullptr},   // no list: skipped
        {"N3", "01", "0", nullptr, nullptr},      // new with price 0
    });
    const APl::Resultado r = APl::Cargo(ruta, columnas(false), kDiaCarga);
    ASSERT_TRUE(r.terminado);
    EXPECT_EQ(r.omitidas, 2);
    EXPECT_EQ(leo(QStringLiteral("N1")), QStringLiteral("12.35/0/L"));
    EXPECT_EQ(leo(QStringLiteral("E1")), QStringLiteral("7/0/L"));
    EXPECT_EQ(leo(QStringLiteral("E2"), QStringLiteral("C1")), QStringLiteral("0/5/L"));
    EXPECT_EQ(leo(QStringLiteral("E3")), QStringLiteral("3/1/X"));
    EXPECT_EQ(leo(QStringLiteral("E4")), QStringLiteral("3/1/L"));
    EXPECT_EQ(leo(QStringLiteral("E5")), QStringLiteral("3/1/L"));
    EXPECT_EQ(leo(QStringLiteral("N3")), QStringLiteral("0/0/L"));
    EXPECT_FALSE(leo(QStringLiteral("N2")));
    // With the box ticked a zero price is written.
    ASSERT_TRUE(APl::Cargo(libro({{"E4", "01", "0", nullptr, nullptr}}), columnas(true), kDiaCarga)
                    .terminado);
    EXPECT_EQ(leo(QStringLiteral("E4")), QStringLiteral("0/0/L"));
}

// Where "," is the decimal mark, a number cell is the number it holds, also in a column that mixes
// numbers and text.
TEST_P(ActualizacionPlanillaPrueba, ConComaDecimalLasCeldasNumericasValenLoQueTienen)
{
    const MarcasDePrueba marcas(QLatin1Char(','));
    precio(QStringLiteral("C2"), QStringLiteral("C1"), 3);
    ASSERT_TRUE(APl::Cargo(libro({
                               {"C1", "01", "12.345", nullptr, nullptr},
                               {"C2", "01", nullptr, "C1", "2.5"},
                           }),
                           columnas(false), kDiaCarga)
                    .terminado);
    EXPECT_EQ(leo(QStringLiteral("C1")), QStringLiteral("12.35/0/L"));
    EXPECT_EQ(leo(QStringLiteral("C2"), QStringLiteral("C1")), QStringLiteral("0/2.5/L"));
    ASSERT_TRUE(APl::Cargo(libro({
                               {"C3", "01", "3.25", nullptr, nullptr},
                               {"C4", "01", "abc", nullptr, nullptr},
                           }),
                           columnas(false), kDiaCarga)
                    .terminado);
    EXPECT_EQ(leo(QStringLiteral("C3")), QStringLiteral("3.25/0/L"));
}

// A list whose row leaves its currency and tax flag blank is a local-currency list without
// taxes: its prices take the local decimals and its rows say "L" and "N".
TEST_P(ActualizacionPlanillaPrueba, UnaListaSinMonedaEsDeMonedaLocal)
{
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO TABLAS (CLAVE,FUNCION) VALUES ('SI20102',?)"),
        {QStringLiteral("MAYORISTA").leftJustified(100)}));
    ASSERT_TRUE(
        APl::Cargo(libro({{"B1", "02", "12.345", nullptr, nullptr}}), columnas(false), kDiaCarga)
            .terminado);
    Recordset rst;
    ASSERT_TRUE(ConexionGestion->OpenRecordset(
        QStringLiteral("SELECT PRECIO,MONEDA,INCLUYEIMP FROM LISTAS WHERE ARTICULO = 'B1'"), rst, 3,
        2));
    ASSERT_FALSE(rst.Eof());
    EXPECT_DOUBLE_EQ(rst.Fields(0).toDouble(), 12.35);
    EXPECT_EQ(rst.Fields(1).toString(), QStringLiteral("L"));
    EXPECT_EQ(rst.Fields(2).toString(), QStringLiteral("N"));
}

// The same rules on a legacy .xls workbook.
TEST_P(ActualizacionPlanillaPrueba, UnLibroXlsSeCargaIgual)
{
    const APl::Resultado r =
        APl::Cargo(RutasDePrueba::Fixture(QStringLiteral("planillas/precios_listas.xls")),
                   columnas(false), kDiaCarga);
    ASSERT_TRUE(r.terminado);
    EXPECT_EQ(r.omitidas, 1);
    EXPECT_EQ(leo(QStringLiteral("X1")), QStringLiteral("12.35/0/L"));
    EXPECT_EQ(leo(QStringLiteral("X2")), QStringLiteral("7/0/L"));
    EXPECT_EQ(leo(QStringLiteral("X3"), QStringLiteral("C1")), QStringLiteral("0/5/L"));
}

// A long load is one transaction that fails whole: on PostgreSQL a savepoint per statement
// would give each price written a transaction id of its own, which past 64 of them makes every
// other session of the server look recent transactions up in the subtransactions' log.
TEST_P(ActualizacionPlanillaPrueba, UnaCargaLargaActualizaBajoUnSoloIdDeTransaccion)
{
    constexpr int kPrecios = 40;
    std::vector<QByteArray> codigos;
    for (int n = 1; n <= kPrecios; ++n) {
        codigos.push_back(QByteArray("L") + QByteArray::number(n).rightJustified(3, '0'));
        precio(QString::fromLatin1(codigos.back()), QStringLiteral("0"), 3);
    }
    std::vector<FilaHoja> filas;
    for (const QByteArray &c : codigos)
        filas.push_back({c.constData(), "01", "5", nullptr, nullptr});
    const QString ruta = libro(filas);
    const bool postgres = GetParam() == MotorDePrueba::Postgres;
    BorradasSinConfirmar cambiados;
    int vistos = 0;
    APl::Avisos avisos;
    // Each row is shown before its price is written: by the last one, every other is.
    avisos.progreso = [&](const QString &) {
        if (++vistos == kPrecios && postgres)
            cambiados = BorradasSinConfirmar::De(QStringLiteral("LISTAS"));
    };
    ASSERT_TRUE(APl::Cargo(ruta, columnas(false), kDiaCarga, avisos).terminado);
    EXPECT_EQ(vistos, kPrecios);
    EXPECT_EQ(leo(QStringLiteral("L040")), QStringLiteral("5/0/L"));
    if (postgres) {
        ASSERT_TRUE(cambiados.error.isEmpty()) << cambiados.error.toStdString();
        EXPECT_EQ(cambiados.filas, kPrecios - 1);
        EXPECT_EQ(cambiados.ids, 1);
    }
}

TEST_P(ActualizacionPlanillaPrueba, UnaEscrituraQueFallaNoDejaNadaYUnArchivoMaloTampoco)
{
    const QString ruta = libro({{"F1", "01", "1", nullptr, nullptr},
                                {"F2", "01", "2", nullptr, nullptr},
                                {"F3", "01", "3", nullptr, nullptr}});
    int inserts = 0;
    ConexionGestion->setInterceptor([&](const QString &s) -> std::optional<QSqlError> {
        if (s.contains(QStringLiteral("INSERT INTO LISTAS")) && ++inserts == 3)
            return QSqlError(QStringLiteral("rechazada"), QStringLiteral("rechazada"),
                             QSqlError::StatementError, QStringLiteral("99999"));
        return std::nullopt;
    });
    EXPECT_FALSE(APl::Cargo(ruta, columnas(false), kDiaCarga).terminado);
    ConexionGestion->setInterceptor({});
    EXPECT_EQ(inserts, 3);
    EXPECT_FALSE(leo(QStringLiteral("F1")));
    // A file that is no workbook, and one that is missing: nothing is written.
    const QString malo = m_carpeta.filePath(QStringLiteral("malo.xlsx"));
    QFile f(malo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("no es un libro");
    f.close();
    // Each says why, under the reader's titles.
    dialogos.olvido();
    EXPECT_FALSE(APl::Cargo(malo, columnas(false), kDiaCarga).terminado);
    EXPECT_FALSE(
        APl::Cargo(m_carpeta.filePath(QStringLiteral("no.xlsx")), columnas(false), kDiaCarga)
            .terminado);
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    for (const auto &m : dialogos.mostrados())
        EXPECT_TRUE(m.titulo == QStringLiteral("Abrir Conexión de Excel") ||
                    m.titulo == QStringLiteral("Abrir Planilla de Excel"))
            << m.titulo.toStdString() << ": " << m.texto.toStdString();
    EXPECT_EQ(finales.size(), 0);
    EXPECT_FALSE(leo(QStringLiteral("F1")));
}

// A code longer than its column and a discount no column holds: each row is named with its
// column and why, before anything reaches the database; the user skips it or stops the load.
TEST_P(ActualizacionPlanillaPrueba, UnaCeldaQueNoCabeEsUnAvisoYElUsuarioOmiteODetiene)
{
    const QString ruta = libro({
        {"K1", "01", "5", nullptr, nullptr},
        {"K2-CON-VEINTICINCO-CAR", "01", "6", nullptr, nullptr},
        {"K3", "01", "7", nullptr, nullptr},
        {"K4", "01", nullptr, nullptr, "1e39"},
        {"K5", "LISTA-LARGA", "8", nullptr, nullptr},
    });
    QStringList motivos;
    APl::Avisos avisos;
    for (const bool omito : {false, true}) {
        SCOPED_TRACE(omito);
        motivos.clear();
        avisos.omitoFila = [&](const QString &motivo) {
            motivos << motivo;
            return omito;
        };
        const APl::Resultado r = APl::Cargo(ruta, columnas(false), kDiaCarga, avisos);
        EXPECT_EQ(r.terminado, omito);
        EXPECT_TRUE(dialogos.mostrados().isEmpty()) << dialogos.mostrados()[0].texto.toStdString();
        EXPECT_EQ(finales.size(), 0);
        if (!omito) {
            // Stopped at the first: nothing of the rows before it stays.
            EXPECT_EQ(motivos, QStringList{QStringLiteral(
                                   "Fila 3, columna A: tiene 22 caracteres y la columna ARTICULO "
                                   "admite 20.")});
            EXPECT_FALSE(leo(QStringLiteral("K1")));
            continue;
        }
        ASSERT_EQ(motivos.size(), 3);
        EXPECT_TRUE(motivos[1].startsWith(QStringLiteral("Fila 5, columna F: ")))
            << motivos[1].toStdString();
        EXPECT_TRUE(motivos[1].endsWith(QStringLiteral(" no cabe en la columna DESCTO.")))
            << motivos[1].toStdString();
        EXPECT_EQ(motivos[2], QStringLiteral("Fila 6, columna C: tiene 11 caracteres y la columna "
                                             "LISTA admite 5."));
        EXPECT_EQ(r.rechazadas, 3);
        EXPECT_EQ(leo(QStringLiteral("K1")), QStringLiteral("5/0/L"));
        EXPECT_EQ(leo(QStringLiteral("K3")), QStringLiteral("7/0/L"));
        EXPECT_FALSE(leo(QStringLiteral("K4")));
    }
}

// A workbook of a few hundred kilobytes that unpacks to 300 MB of blanks: refused with the
// reader's message before the audit or any price is written, quickly and without the memory.
TEST_P(ActualizacionPlanillaPrueba, UnaBombaDeDescompresionSeRechazaAntesDeGrabar)
{
    const PicoDeMemoria pico;
    ASSERT_GE(pico.kB(), 0) << "the process's peak memory cannot be told";
    const QString ruta = m_carpeta.filePath(QStringLiteral("bomba.xlsx"));
    ASSERT_TRUE(LibroBomba::escribo(ruta, LibroBomba::Relleno::Blancos, 300LL * 1024 * 1024));
    const qint32 auditadas =
        CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM AUDITA"));
    QElapsedTimer reloj;
    reloj.start();
    EXPECT_FALSE(APl::Cargo(ruta, columnas(false), kDiaCarga).terminado);
    EXPECT_LT(reloj.elapsed(), 2000);
    EXPECT_LT(pico.MB(), 50);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_TRUE(dialogos.mostrados()[0].texto.contains(
        QStringLiteral("La planilla es demasiado grande o está dañada.")))
        << dialogos.mostrados()[0].texto.toStdString();
    EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM LISTAS")), 0);
    EXPECT_EQ(CuentaDe(*ConexionGestion, QStringLiteral("SELECT COUNT(*) FROM AUDITA")), auditadas);
}

TEST_P(ActualizacionPlanillaPrueba, LaVentanaRechazaColumnasIgualesYCuentaLasFilasOmitidas)
{
    const QString ruta =
        libro({{"W1", "01", "2.5", nullptr, nullptr}, {nullptr, "01", "4", nullptr, nullptr}});
    FRMActualizacionAutomaticaPrecios ventana;
    auto *archivo = ventana.findChild<QLineEdit *>(QStringLiteral("TXTArchivo"));
    auto *precioCol = ventana.findChild<ComboMultiColumna *>(QStringLiteral("COMColumna2"));
    auto *descuento = ventana.findChild<ComboMultiColumna *>(QStringLiteral("COMColumna4"));
    auto *aceptar = ventana.findChild<QPushButton *>(QStringLiteral("CMDAceptar"));
    ASSERT_TRUE(archivo && precioCol && descuento && aceptar);
    archivo->setText(ruta);
    // The columns as this sheet has them, whatever an earlier opening left in the settings.
    const char *letras[] = {"A", "C", "D", nullptr};
    for (int n = 0; n < 4; ++n) {
        auto *c = ventana.findChild<ComboMultiColumna *>(QStringLiteral("COMColumna%1").arg(n));
        ASSERT_TRUE(c);
        if (letras[n])
            c->setValor(QString::fromLatin1(letras[n]));
        else
            c->setListIndex(c->ListCount() - 1);
    }
    descuento->setValor(QStringLiteral("D"));
    QTest::mouseClick(aceptar, Qt::LeftButton);
    ASSERT_EQ(dialogos.mostrados().size(), 1);
    EXPECT_EQ(dialogos.mostrados()[0].texto,
              QStringLiteral("Las Columnas Precio y Descuento no pueden ser iguales."));
    EXPECT_FALSE(leo(QStringLiteral("W1")));
    descuento->setListIndex(descuento->ListCount() - 1); // "No Informado"
    QTest::mouseClick(aceptar, Qt::LeftButton);
    ASSERT_EQ(dialogos.mostrados().size(), 2);
    EXPECT_EQ(dialogos.mostrados()[1].texto,
              QStringLiteral("Proceso Terminado\r\n\r\nFilas sin artículo o lista de precios "
                             "omitidas: 1"));
    EXPECT_EQ(leo(QStringLiteral("W1")), QStringLiteral("2.5/0/L"));
}

TEST(ActualizacionPlanillaColumnas, PrecioYDescuentoNoPuedenSerLaMismaColumna)
{
    APl::Columnas c;
    EXPECT_TRUE(APl::ColumnasValidas(c));
    c.descuento = c.precio;
    EXPECT_FALSE(APl::ColumnasValidas(c));
    c.precio.clear();
    c.descuento.clear();
    EXPECT_FALSE(APl::ColumnasValidas(c));
}

TMOX_MOTORES_DE_PRUEBA(ActualizacionPlanillaPrueba);

} // namespace
