/*
 * Shows one code list in a grid and hands the picked code back through the global CodigoConsulta,
 * which is both input and output of the window. The constructor takes the kind from it, adds
 * columns to match the select built by Armo and opens the list. The button, the double click and
 * the key filter end in Elijo, and accept and reject both pass through done, which drops the
 * answer unless the window was accepted.
 */
#include "FRMConsultaCtaCC.h"

#include "Botonera.h"
#include "BrowseGrid.h"
#include "ConfiguracionGrilla.h"
#include "MenuABM.h"
#include "ParametrosConsulta.h"
#include "RutinasGeneralesBusqueda.h"
#include "RutinasGeneralesFormularios.h"
#include "RutinasGeneralesVentanas.h"
#include "Sistema.h"

#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <utility>

// The exchange empties CodigoConsulta while reading it, so the kind asked for, such as "CC", can
// never be mistaken for a chosen code.
FRMConsultaCtaCC::FRMConsultaCtaCC(QWidget *padre)
    : QDialog(padre),
      m_clase(ConsultaCuentasContables::ClaseDe(std::exchange(CodigoConsulta, QString()))),
      m_tabla(new BrowseGrid), CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    Sistema::RelojDeArena reloj;
    setObjectName(QStringLiteral("FRMConsultaCtaCC"));
    setWindowTitle(ConsultaCuentasContables::Titulo(m_clase));
    setSizeGripEnabled(true);
    m_tabla->setObjectName(QStringLiteral("Tabla"));
    m_tabla->AgregoColumna(
        {.DataField = QStringLiteral("CODIGO"), .Caption = QStringLiteral("Número")});
    m_tabla->AgregoColumna(
        {.DataField = QStringLiteral("DESCRIPCION"), .Caption = QStringLiteral("Descripción")});
    // Only the accounts select returns these two fields, so the other kinds must not get columns
    // bound to them.
    if (m_clase == ConsultaCuentasContables::Clase::Cuentas) {
        m_tabla->AgregoColumna(
            {.DataField = QStringLiteral("GENCC"), .Caption = QStringLiteral("Gen. C.C.")});
        m_tabla->AgregoColumna(
            {.DataField = QStringLiteral("GENAN"), .Caption = QStringLiteral("Gen. A.N.")});
    }
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(m_tabla, 1);
    todo->addLayout(Botonera(CMDAceptar, CMDCancelar, {}));
    resize(560, 420);
    RutinasGenerales::InicializoFormulario(this);
    m_estado.grilla = m_tabla;
    // seccion() is built from this name, so it has to be set before the window position is read.
    m_estado.nombre = ConsultaCuentasContables::NombreGrilla(m_clase);
    RutinasGenerales::LeoPosicionVentana(this, seccion());
    ConfiguracionGrilla::CargoConfiguracionGrilla(*m_tabla, m_estado.nombre);
    // When there is no list for the mode the window still opens, with an empty grid.
    if (ConsultaCuentasContables::Armo(m_clase, m_estado))
        RutinasGrilla::AbroGrilla(*this, m_estado);
    RutinasGrilla::ConectoGrilla(*this, m_estado, true);

    connect(CMDAceptar, &QPushButton::clicked, this, &FRMConsultaCtaCC::Elijo);
    connect(CMDCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_tabla->Vista(), &QTableView::doubleClicked, this, &FRMConsultaCtaCC::Elijo);
    m_tabla->Vista()->installEventFilter(this);
}

// Each list keeps its own window position.
QString FRMConsultaCtaCC::seccion() const
{
    return m_estado.nombre + QLatin1Char('\\');
}

void FRMConsultaCtaCC::Elijo()
{
    const QString codigo = MenuABM::CodigoActual(*m_tabla);
    // Without a code the window stays open and CodigoConsulta stays empty.
    if (codigo.isEmpty())
        return;
    // Padding never shortens: "1101" gets eight blanks after it, and a code longer than 12
    // characters is returned whole.
    CodigoConsulta = codigo.leftJustified(12);
    accept();
}

bool FRMConsultaCtaCC::eventFilter(QObject *objeto, QEvent *evento)
{
    if (RutinasGenerales::TeclaDeListaConsulta(objeto, evento, *m_tabla, [this] { Elijo(); }))
        return true;
    return QDialog::eventFilter(objeto, evento);
}

void FRMConsultaCtaCC::done(int resultado)
{
    if (resultado != QDialog::Accepted)
        CodigoConsulta.clear();
    RutinasGenerales::GraboPosicionVentana(this, seccion());
    QDialog::done(resultado);
}
