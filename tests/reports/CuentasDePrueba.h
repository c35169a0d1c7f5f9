/*
 * Builds a small company in the test database and turns its current-account listings into lines
 * that a test can compare. SetUp writes the shared codes, conditions and sellers and prepares a
 * request for March 2026 in m_pedido. A test then adds its parties with cliente or proveedor and
 * their vouchers with cli or pro, and passes the request, changed as it needs, to lineas. The code
 * structure and the company data are global, so a test that wants other levels calls estructura
 * before it lists.
 */
#pragma once

#include "Conexiones.h"
#include "DatosGenerales.h"
#include "EstacionDePrueba.h"
#include "FilasDeFormato.h"
#include "LadoListado.h"
#include "ListadoDePrueba.h"
#include "PerfilUsuario.h"
#include "clsConexion.h"

#include <QDate>
#include <QDir>

#include <gtest/gtest.h>

// A company for the current-account listings: voucher codes FA (an invoice, "+"), RC (a receipt,
// "-"), DO (a documented voucher, "+") and XX (no sign); sale conditions 01 (on account) and 02
// (cash); the sellers 007 and 008; and the writers of the customers', suppliers' and ledger
// rows. The listings print into a text file read back as lines.
class CuentasDePrueba : public EstacionDePrueba
{
protected:
    // The base class comes first, since the rows below need its database. A skip or a fatal
    // failure in there returns only from the base's own SetUp, so it has to be asked about here
    // before going on.
    void SetUp() override
    {
        EstacionDePrueba::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // These are globals, so each is given a known value and none is left to what ran before.
        DatosGenerales.NombreEmpresa = QStringLiteral("Ferreteria del Sur");
        DatosGenerales.DecimalImporte = 2;
        DatosGenerales.NMOD.clear();
        DatosGenerales.PAIS.clear();
        DatosGenerales.MontoCred = 0;
        estructura(1);
        PerfilUsuario.clear();
        // Each code becomes a row whose key is "SI121" plus the code, with the name at position 1,
        // the class at 16 and the sign at 60. XX has an empty sign on purpose.
        for (const auto &[codigo, nombre, clase, signo] :
             {std::tuple{"FA", "Factura", "FC", "+"}, std::tuple{"RC", "Recibo", "RC", "-"},
              std::tuple{"DO", "Documento", "DC", "+"}, std::tuple{"XX", "Interno", "XX", ""}})
            filaTablas(QStringLiteral("SI121") + QLatin1String(codigo),
                       FilaCodificada({{1, QLatin1String(nombre)},
                                       {16, QLatin1String(clase)},
                                       {60, QLatin1String(signo)}}));
        // The documented kind of suppliers is "DA".
        filaTablas(QStringLiteral("SI121DP"), FilaCodificada({{1, QStringLiteral("Pagare")},
                                                              {16, QStringLiteral("DA")},
                                                              {60, QStringLiteral("+")}}));
        filaTablas(QStringLiteral("SI08101"), FilaCodificada({{1, QStringLiteral("Cta Cte")}}));
        // Condition 02 carries an "S" at position 31 and 01 does not; that flag is the difference
        // between them besides the name.
        filaTablas(QStringLiteral("SI08102"),
                   FilaCodificada({{1, QStringLiteral("Contado")}, {31, QStringLiteral("S")}}));
        ejecuto(QStringLiteral("INSERT INTO VENDEDOR (NUMERO,APEYNOM) VALUES ('007','Siete')"));
        ejecuto(QStringLiteral("INSERT INTO VENDEDOR (NUMERO,APEYNOM) VALUES ('008','Ocho')"));
        m_ruta = QDir(m_dir.path()).filePath(QStringLiteral("cuentas.txt"));
        m_pedido.desde = QDate(2026, 3, 1);
        m_pedido.hasta = QDate(2026, 3, 31);
        m_pedido.titulo = QStringLiteral("Listados de Cuentas Corrientes de Clientes");
    }
    // Empties the global code structures that estructura filled, and only then lets the base class
    // finish.
    void TearDown() override
    {
        DatosGenerales.EstructuraClientes.clear();
        DatosGenerales.EstructuraProveedores.clear();
        EstacionDePrueba::TearDown();
    }
    // A code structure of 1 to 3 levels of 2, 2 and 3 digits, named "Zona", "Ramo", "Cuenta".
    static void estructura(int niveles)
    {
        // These arrays hold three entries, so niveles has to be from 1 to 3.
        static const char *const kNombres[] = {"Zona", "Ramo", "Cuenta"};
        static const char kDigitos[] = {'2', '2', '3'};
        // A fixed layout of 100 characters: the number of levels at 0, the digits of each level
        // from 1 on, and the names in blocks of ten starting at 9, 19 and 29.
        QString e(100, QLatin1Char(' '));
        e[0] = QLatin1Char(char('0' + niveles));
        // The digits add up to seven whatever the number of levels: one level takes 7, two take 2
        // and 5, three take 2, 2 and 3.
        for (int i = 1; i <= niveles; ++i) {
            // The last level takes what is left of the seven characters of a number.
            e[i] = i == niveles && niveles < 3 ? QLatin1Char(char('0' + 7 - 2 * (i - 1)))
                                               : QLatin1Char(kDigitos[i - 1]);
            // Each name is padded to the ten characters it replaces, so the text keeps its length
            // and the next name its place.
            e.replace(10 * i - 1, 10, QString::fromLatin1(kNombres[i - 1]).leftJustified(10));
        }
        DatosGenerales.EstructuraClientes = e;
        DatosGenerales.EstructuraProveedores = e;
    }
    // The seller is written as collector too, so a listing by either finds the same customers.
    void cliente(const char *numero, const char *nombre, const char *vendedor = "007",
                 const char *agrupa = "")
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CLIENTES (NUMERO,RAZONSOC,VENDEDOR,COBRADOR,AGRUPA,"
                           "TELEFONOS,IMPCREDITO) VALUES (?,?,?,?,?,'4444-5555',0)"),
            {QLatin1String(numero), QString::fromUtf8(nombre), QLatin1String(vendedor),
             QLatin1String(vendedor), QLatin1String(agrupa)}));
    }
    void proveedor(const char *numero, const char *nombre, const QVariant &auxiliar = {})
    {
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO PROVEEDO (NUMERO,RAZONSOC,TELEFONOS,AUXILIAR1) VALUES "
                           "(?,?,'4444-5555',?)"),
            {QLatin1String(numero), QString::fromUtf8(nombre), auxiliar}));
    }
    // One ledger row: of a head voucher when `aplicado` is empty.
    struct Fila
    {
        const char *parte;
        const char *cabeza;
        const char *codCabeza;
        const char *aplicado;
        const char *codAplicado;
        QDate fecha;
        double totalML;
        // The defaults describe a settled voucher in local currency, on account and not cancelled,
        // so a test names only what differs.
        double saldoML = 0;
        const char *moneda = "L";
        double totalME = 0;
        double saldoME = 0;
        double cotizacion = 1;
        const char *condicion = "01";
        QDate anulacion = {};
    };
    // Writes one row to the customers' or the suppliers' ledger. The two inserts differ only in
    // their table and first two columns, so one list of values serves both.
    void fila(PedidoCuentas::Lado lado, const Fila &f)
    {
        const bool clientes = lado == PedidoCuentas::Lado::Cliente;
        // A head voucher is stored with twelve zeros as its applied number and its own code in
        // both code columns. For an applied one, NROREAL further down takes the applied number
        // instead of the head's.
        const QString aplicado =
            *f.aplicado ? QLatin1String(f.aplicado) : QStringLiteral("000000000000");
        const QString codigo =
            *f.aplicado ? QLatin1String(f.codAplicado) : QLatin1String(f.codCabeza);
        // The second value follows the table: seller 007 for customers, the voucher's date as
        // accounting date for suppliers. The due date is one month after issue, cut to the month's
        // end, so 31 January gives 28 February 2026.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO ") +
                (clientes ? QStringLiteral("CTACLI (CLIENTE,VENDEDOR,")
                          : QStringLiteral("CTAPRO (PROVEEDOR,FECCONTAB,")) +
                QStringLiteral("CABEZA,CODCABEZA,APLICADO,CODAPLICAD,CONDCOMPRA,FECEMISION,"
                               "FECVENC,NROREAL,MONEDAORIG,LETRA,USUARIO,TOTALML,SALDOML,"
                               "TOTALME,SALDOME,COTIZACION,FECANULACION) VALUES "
                               "(?,?,?,?,?,?,?,?,?,?,?,'A','ANA',?,?,?,?,?,?)"),
            {QLatin1String(f.parte), clientes ? QVariant(QStringLiteral("007")) : QVariant(f.fecha),
             QLatin1String(f.cabeza), QLatin1String(f.codCabeza), aplicado, codigo,
             QLatin1String(f.condicion), f.fecha, f.fecha.addMonths(1),
             *f.aplicado ? aplicado : QLatin1String(f.cabeza), QLatin1String(f.moneda), f.totalML,
             f.saldoML, f.totalME, f.saldoME, f.cotizacion,
             f.anulacion.isValid() ? QVariant(f.anulacion) : QVariant()}));
    }
    void cli(const Fila &f) { fila(PedidoCuentas::Lado::Cliente, f); }
    void pro(const Fila &f) { fila(PedidoCuentas::Lado::Proveedor, f); }

    // The listing of `p` read back as its lines; nothing when it left no file.
    std::optional<QStringList> listo(const PedidoCuentas &p, bool &impreso)
    {
        // Only type "F" lists the movements; any other type gives the current account.
        const auto imprimo = p.tipo == QLatin1String("F") ? &LadoListado::ListoMovimientos
                                                          : &LadoListado::ListoCuentaCorriente;
        // There are two results: impreso says whether the listing printed, and an empty optional
        // that it left no file. A test for a listing that must not print calls listo directly, as
        // lineas fails in that case.
        const std::optional<QByteArray> texto = ListadoDePrueba::EnTexto(
            m_ruta, [&](RegistroListado &r) { return imprimo(r, p, [] { return false; }); },
            impreso, 72);
        if (!texto)
            return std::nullopt;
        // Lines end in CR LF, so a text that ends with one gives an empty last element.
        return QString::fromLatin1(*texto).split(QStringLiteral("\r\n"));
    }
    // The lines of the listing, which must have printed.
    QStringList lineas(const PedidoCuentas &p)
    {
        bool impreso = false;
        const std::optional<QStringList> l = listo(p, impreso);
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. After a failure the caller gets an empty list and goes on, so it should
        // check the size before taking a line by its index.
        EXPECT_TRUE(impreso);
        EXPECT_TRUE(l.has_value());
        return l.value_or(QStringList());
    }
    static int cuento(const QStringList &lineas, const QString &inicio)
    {
        // Compares the start of the line exactly, letter case and leading blanks included.
        return int(std::count_if(lineas.begin(), lineas.end(),
                                 [&](const QString &l) { return l.startsWith(inicio); }));
    }

    QString m_ruta;
    PedidoCuentas m_pedido;
};
