/*
 * Adapts the shared lookup dialog to customers and gives callers two ways to open it, one tied to
 * a text field and one that returns a value. Both put mode and filter in shared texts before the
 * dialog is built, because the constructor reads the filter there. LadoClientes turns that filter
 * into the first condition of the list, and WhereRango applies the same filter when a range is
 * asked for. Elijo records the choice both in the shared texts and in m_eleccion, so either way of
 * opening finds its answer.
 */
#include "FRMConsultaClientes.h"

#include "BrowseGrid.h"
#include "ConsultaClientes.h"
#include "MDIMenuPrincipal.h"
#include "MenuABM.h"
#include "NumerosYParametros.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesFormularios.h"
#include "Sistema.h"
#include "Ventanas.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>

namespace {

ConsultaPartes::Lado LadoClientes(const QString &filtro)
{
    // Told beside the range when the list holds the invoiceable customers only.
    auto *texto = new QLabel(QStringLiteral("Solo los facturables"));
    texto->setObjectName(QStringLiteral("LBLTexto"));
    QFont negrita = texto->font();
    negrita.setBold(true);
    texto->setFont(negrita);
    texto->setVisible(filtro == QLatin1String("F"));
    return {.nombre = QStringLiteral("FRMConsultaClientes"),
            .titulo = QStringLiteral("Consulta de Clientes"),
            .pestanas = QStringLiteral("TabDatos"),
            .lista = QStringLiteral("C&lientes"),
            .tipo = QStringLiteral("C"),
            .seccion = QStringLiteral("Consulta Clientes"),
            .largoRango = 7,
            .forma = {.boton = QStringLiteral("Ac&tualizar"),
                      .selectCuenta = QStringLiteral(
                          "SELECT CABEZA,CODCABEZA,LETRA,NROREAL,FECEMISION,FECVENC,VENDEDOR,"
                          "TOTALML,SALDOML,TOTALME,SALDOME,MONEDAORIG,COTIZACION FROM CTACLI"),
                      .ordenCuenta = QStringLiteral(" ORDER BY CLIENTE,CABEZA,CODCABEZA"),
                      .importeLocal = "Importe.M.Local",
                      .nombre = QStringLiteral("Consulta Clientes")},
            .columnas = ConsultaPartes::ColumnasParte(false),
            .select = QStringLiteral(
                "SELECT NUMERO,RAZONSOC,DIRECCION,LOCALIDAD,CODPOSTAL,PROVINCIA,CUIT,AGRUPA,"
                "IMPUESTO,FECINHAB,TELEFONOS,AUXILIAR1,AUXILIAR2,AUXILIAR3,AUXILIAR4 FROM "
                "CLIENTES "),
            .inicial = {ConsultaClientes::WhereClientes(filtro), {}},
            .conVarios = true,
            .alLado = texto};
}

} // namespace

// The base class is built before m_filtro exists, so the shared text is read and trimmed twice.
// The copy kept in m_filtro means WhereRango does not depend on what the shared text holds later.
FRMConsultaClientes::FRMConsultaClientes(QWidget *padre)
    : ConsultaPartes(padre, LadoClientes(SubtipoConsulta.trimmed())),
      m_filtro(SubtipoConsulta.trimmed())
{
}

FRMConsultaClientes::~FRMConsultaClientes() = default;

bool FRMConsultaClientes::DesdeCampo(QWidget *ventana, QLineEdit &campo,
                                     Qt::KeyboardModifiers teclas, const QString &filtro)
{
    if (teclas & Qt::ShiftModifier) {
        MDIMenuPrincipal *principal = MDIMenuPrincipal::Instancia();
        QAction *maestro = principal != nullptr ? principal->Item(32, 1) : nullptr;
        if (maestro != nullptr && maestro->isEnabled())
            Ventanas::AbroHija(principal->Area(), QStringLiteral("FRMClientes"),
                               {.variante = QStringLiteral("NUEVO")});
        // False even when the customer window was opened, because no code has been written into
        // the field.
        return false;
    }
    CodigoConsulta = QStringLiteral("C");
    SubtipoConsulta = filtro;
    campo.setEnabled(false);
    Ventanas::AbroDialogo(ventana, QStringLiteral("FRMConsultaClientes"));
    campo.setEnabled(true);
    SubtipoConsulta.clear();
    // Taking the answer also empties the shared text, so a later lookup does not inherit it. A "C"
    // still standing there is the mode written before opening, and it counts as nothing chosen.
    const QString codigo = std::exchange(CodigoConsulta, QString()).trimmed();
    campo.setFocus(Qt::OtherFocusReason);
    if (codigo.isEmpty() || codigo == QLatin1String("C"))
        return false;
    campo.setText(codigo);
    return true;
}

std::optional<FRMConsultaClientes::Eleccion>
FRMConsultaClientes::Consulto(QWidget *padre, bool varios, bool soloFacturables)
{
    CodigoConsulta = varios ? QStringLiteral("V") : QString();
    SubtipoConsulta = soloFacturables ? QStringLiteral("F") : QString();
    // Both texts have to be in place before this object is built, since the filter is read in its
    // constructor.
    FRMConsultaClientes consulta(padre);
    const bool elegido = consulta.exec() == QDialog::Accepted;
    CodigoConsulta.clear();
    if (!elegido)
        return std::nullopt;
    return consulta.m_eleccion;
}

void FRMConsultaClientes::Elijo()
{
    BrowseGrid &tabla = *Tabla();
    if (Multiple()) {
        Sistema::RelojDeArena reloj;
        // With no rows selected the loop adds nothing and the dialog is still accepted, so
        // Consulto returns an empty list of codes and not the nullopt of a cancel.
        m_eleccion = {};
        for (int fila : tabla.FilasEnOrdenDeSeleccion())
            m_eleccion.codigos << tabla.Texto(fila, 0).trimmed();
        CodigoConsulta = ConsultaClientes::RespuestaMultiple(m_eleccion.codigos);
        accept();
        return;
    }
    const QString codigo = MenuABM::CodigoActual(tabla);
    // Without a current code the dialog stays open and the shared texts keep what they had.
    if (codigo.isEmpty())
        return;
    m_eleccion = {{codigo}, tabla.Texto(tabla.FilaActual(), 1).trimmed()};
    CodigoConsulta = codigo;
    RutinasGenerales::ParametrosTexto[0] = m_eleccion.razonSocial;
    accept();
}

ConsultaCuentaValores::Parte FRMConsultaClientes::WhereRango(const QString &desde,
                                                             const QString &hasta) const
{
    return ConsultaClientes::WhereRango(desde, hasta, m_filtro);
}
