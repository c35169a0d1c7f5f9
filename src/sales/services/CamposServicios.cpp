/*
 * Builds the fields and the base window shared by the runs over service contracts. The lists from
 * RangoClientes and Filtros describe the controls, which the table creates and later code finds by
 * name, so a name changed in a list must also change where it is looked up. A derived window sets
 * up its date with PreparoFecha, checks it with FechaValida and shows progress through Muestro.
 */
#include "CamposServicios.h"

#include "Dialogos.h"
#include "EditFecha.h"
#include "EditTexto.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>

namespace CamposServicios {

std::vector<Campos::Campo> RangoClientes(const QString &marco)
{
    return {{.nombre = QStringLiteral("TXTCliente0"),
             .etiqueta = QStringLiteral("&Desde"),
             .largo = 7,
             .marco = marco},
            {.nombre = QStringLiteral("TXTCliente1"),
             .etiqueta = QStringLiteral("&Hasta"),
             .largo = 7,
             .alLado = true,
             .marco = marco}};
}

std::vector<Campos::Campo> Filtros()
{
    return {{.nombre = QStringLiteral("TXTPeriodicidad"),
             .etiqueta = QStringLiteral("&Periodicidad"),
             .mascara = QStringLiteral("99"),
             .largo = 2},
            {.nombre = QStringLiteral("TXTTipos"),
             .etiqueta = QStringLiteral("&Tipos de Servicios"),
             .largo = 20,
             .alLado = true}};
}

void PreparoClientes(QWidget &ventana, const Campos::Tabla &campos)
{
    CorridaListado::PreparoCodigos(
        ventana, *campos.Control<EditTexto>(QStringLiteral("TXTCliente0")),
        *campos.Control<EditTexto>(QStringLiteral("TXTCliente1")), kClientesConServicios, true);
}

} // namespace CamposServicios

// The fields passed in must include the two of RangoClientes, because PreparoClientes looks them
// up at the end, once the controls exist.
VentanaServicios::VentanaServicios(QWidget *padre, const QString &nombre, const QString &titulo,
                                   std::vector<Campos::Campo> campos)
    : VentanaCorrida(padre, nombre, titulo, QStringLiteral("PANEL")),
      m_campos(std::make_unique<Campos::Tabla>(m_panel, std::move(campos))), m_cliente(new QLabel),
      m_item(new QLabel)
{
    m_campos->Habilito(Campos::Nuevo);
    m_cliente->setObjectName(QStringLiteral("LABEL3"));
    m_item->setObjectName(QStringLiteral("LABEL2"));
    // The labels are created without a parent; adding them to this frame's layout makes the frame
    // their owner.
    auto *proceso = new QGroupBox(QStringLiteral("En Proceso"));
    auto *filas = new QFormLayout(proceso);
    filas->addRow(QStringLiteral("Cliente"), m_cliente);
    filas->addRow(QStringLiteral("Item"), m_item);
    Disposicion(m_campos->Disposicion(), proceso);
    CamposServicios::PreparoClientes(*this, *m_campos);
}

// Defaulted here rather than in the header, which only forward-declares Campos::Tabla: the
// unique_ptr needs the complete type to delete it.
VentanaServicios::~VentanaServicios() = default;

EditFecha &VentanaServicios::PreparoFecha(const QString &nombre)
{
    // The field must be in the table under this name and be an EditFecha.
    auto &fecha = *m_campos->Control<EditFecha>(nombre);
    fecha.setValor(QDate::currentDate());
    RutinasGenerales::PreparoFecha(*this, fecha, m_cancelar, Dialogos::Icono::Exclamacion);
    return fecha;
}

bool VentanaServicios::FechaValida(EditFecha &fecha)
{
    if (fecha.Valor().isValid())
        return true;
    Dialogos::MsgBox(QStringLiteral("Fecha inválida"), Dialogos::Icono::Exclamacion, windowTitle());
    fecha.setFocus();
    return false;
}

void VentanaServicios::Muestro(const QString &cliente, const QString &item)
{
    m_cliente->setText(cliente);
    m_item->setText(item);
}
