/*
 * Gives each test a visible window with a BrowseGrid for CLIENTES, and the state that abro passes
 * on to fill it. The tables are registered during static initialization; SetUp then builds
 * settings, company, window and grid state in that order, and TearDown releases them in reverse.
 * Rows come from the two insert helpers, and numeros reads back the first column.
 */
#include "GrillaDePrueba.h"

#include "Conexiones.h"
#include "Esquema.h"
#include "ModeloGrilla.h"
#include "PerfilUsuario.h"

#include <QVBoxLayout>

namespace {

// The customers' columns that the grid tests read, and notes of several lines a customer that
// the grid tests join; the customer folder will own the customers' table.
const bool g_clientes = [] {
    using Esquema::Tipo;
    // The length defaults to 0, which the date and number columns leave as it is.
    const auto columna = [](const char *nombre, Tipo tipo, int largo = 0) {
        return Esquema::Columna{QString::fromLatin1(nombre), tipo, largo, {}, false};
    };
    // The constant exists so that this call runs at static initialization. The key of CLTENOTAS is
    // customer plus line, so one customer can have several notes.
    Esquema::Registro({{QStringLiteral("CLIENTES"),
                        {columna("NUMERO", Tipo::Texto, 6), columna("NOMBRE", Tipo::Texto, 40),
                         columna("ALTA", Tipo::Fecha), columna("ULTIMA", Tipo::FechaHora),
                         columna("SALDO", Tipo::Doble), columna("ZONA", Tipo::Entero)},
                        {QStringLiteral("NUMERO")},
                        {}},
                       {QStringLiteral("CLTENOTAS"),
                        {columna("NUMERO", Tipo::Texto, 6), columna("LINEA", Tipo::Entero),
                         columna("NOTA", Tipo::Texto, 20)},
                        {QStringLiteral("NUMERO"), QStringLiteral("LINEA")},
                        {}}});
    return true;
}();

} // namespace

void GrillaDePrueba::SetUp()
{
    // Comes before the base SetUp, so the company is prepared with the test's own settings already
    // in place.
    puesto = std::make_unique<PuestoDePrueba>();
    EmpresaDePrueba::SetUp();
    // A skip or fatal failure in the base only returns from that function, so it has to be checked
    // here before the connection is used.
    if (IsSkipped() || HasFatalFailure())
        return;
    PerfilUsuario.clear();
    ventana = std::make_unique<QWidget>();
    ventana->setWindowTitle(QStringLiteral("Clientes"));
    // The window owns the grid as its child; this pointer is valid only until ventana is reset.
    grilla = new BrowseGrid(ventana.get());
    (new QVBoxLayout(ventana.get()))->addWidget(grilla);
    // NUMERO goes first because numeros reads column 0.
    for (const ColumnaGrilla &c :
         {ColumnaGrilla{.DataField = QStringLiteral("NUMERO"), .Caption = QStringLiteral("Número")},
          ColumnaGrilla{.DataField = QStringLiteral("NOMBRE"),
          .Caption = QStringLiteral("Nombre"),
          .Width = 2400},
          ColumnaGrilla{.DataField = QStringLiteral("ALTA"), .Caption = QStringLiteral("Alta")},
          ColumnaGrilla{.DataField = QStringLiteral("ULTIMA"),
          .Caption = QStringLiteral("Última"),
          .Width = 2000},
          ColumnaGrilla{.DataField = QStringLiteral("SALDO"),
          .Caption = QStringLiteral("Saldo ML"),
          .Alignment = Qt::AlignRight},
          ColumnaGrilla{.DataField = QStringLiteral("ZONA"), .Caption = QStringLiteral("Zona")}})
        grilla->AgregoColumna(c);
    grilla->setFilterBar(true);
    grilla->setVistaAgrupada(true);
    ventana->resize(900, 360);
    ventana->show();
    estado.grilla = grilla;
    // A borrowed pointer: the connection must outlive the use of estado.
    estado.conexion = ConexionGestionData.get();
    estado.select =
        QStringLiteral("SELECT NUMERO, NOMBRE, ALTA, ULTIMA, SALDO, ZONA FROM CLIENTES");
    estado.orden = QStringLiteral("ORDER BY NUMERO");
    estado.nombre = QStringLiteral("Clientes");
}

void GrillaDePrueba::TearDown()
{
    // The window goes first, while the company connection its grid was given is still there. If
    // SetUp stopped early the pointer is empty and reset does nothing.
    ventana.reset();
    PerfilUsuario.clear();
    EmpresaDePrueba::TearDown();
    puesto.reset();
}

void GrillaDePrueba::agregoCliente(const QString &numero, const QString &nombre, const QDate &alta,
                                   double saldo, int zona)
{
    // ULTIMA is midnight of the ALTA date. A failed ASSERT leaves only this helper, not the
    // calling test.
    ASSERT_TRUE(ConexionGestion->Execute(
        QStringLiteral("INSERT INTO CLIENTES (NUMERO, NOMBRE, ALTA, ULTIMA, SALDO, ZONA) VALUES "
                       "(?, ?, ?, ?, ?, ?)"),
        {numero, nombre, alta, QDateTime(alta, QTime(0, 0)), saldo, zona}))
        << ConexionGestion->ErrDescription().toStdString();
}

void GrillaDePrueba::agregoClientes(int cantidad)
{
    // One transaction surrounds the whole batch of inserts.
    ASSERT_TRUE(ConexionGestion->Transaction(0, true));
    for (int n = 1; n <= cantidad; ++n) {
        const QDate alta = QDate(2024, 1, 1).addDays(n);
        const QDateTime ultima(alta, n % 3 == 0 ? QTime(10, 30) : QTime(0, 0));
        // Customer 3 is C00003 with date 2024-01-04, time 10:30, balance 31.5 and zone 3; customer
        // 7 has midnight and zone 0. The zero padding keeps text order equal to numeric order up
        // to 99999.
        ASSERT_TRUE(ConexionGestion->Execute(
            QStringLiteral("INSERT INTO CLIENTES (NUMERO, NOMBRE, ALTA, ULTIMA, SALDO, ZONA) "
                           "VALUES (?, ?, ?, ?, ?, ?)"),
            {QStringLiteral("C%1").arg(n, 5, 10, QLatin1Char('0')),
             QStringLiteral("Cliente %1").arg(n), alta, ultima, n * 10.5, n % 7}))
            << ConexionGestion->ErrDescription().toStdString();
    }
    ASSERT_TRUE(ConexionGestion->Transaction(1));
}

void GrillaDePrueba::abro()
{
    RutinasGrilla::AbroGrilla(*ventana, estado);
}

QStringList GrillaDePrueba::numeros() const
{
    QStringList n;
    // Without a model the answer is an empty list.
    if (grilla->Modelo() == nullptr)
        return n;
    for (int f = 0; f < grilla->Modelo()->rowCount(); ++f)
        n << grilla->Texto(f, 0);
    return n;
}
