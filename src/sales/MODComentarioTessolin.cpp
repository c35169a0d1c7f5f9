#include "MODComentarioTessolin.h"

#include "Botonera.h"
#include "NumerosYParametros.h"
#include "RutinasGeneralesCampos.h"
#include "RutinasGeneralesFormularios.h"
#include "TablaDeCampos.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

const QString kEncabezamiento = QStringLiteral("Comentario en el &encabezamiento");
const QString kPie = QStringLiteral("Comentario al &pie");

QString NombreComentario(int i)
{
    return QStringLiteral("TXTComentario_") + QString::number(i);
}

} // namespace

MODComentarioTessolin::MODComentarioTessolin(QWidget *padre, Grupos grupos)
    : QDialog(padre), m_lineas(grupos == Grupos::Pie ? kLineasPorPestania : kLineas),
      SSTab1(new QTabWidget(this))
{
    setObjectName(QStringLiteral("MODComentarioTessolin"));
    setWindowTitle(QStringLiteral("Comentario Facturación"));
    setModal(true);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    // The keyboard goes from line to line and to the button; the tabs come forward with the
    // lines, or by their Alt keys.
    SSTab1->findChild<QTabBar *>()->setFocusPolicy(Qt::ClickFocus);
    std::vector<Campos::Campo> campos;
    // The footer's lines are the last nine, whichever groups are asked.
    const int primeraDelPie = m_lineas - kLineasPorPestania;
    for (int i = 0; i < m_lineas; ++i)
        campos.push_back({.nombre = NombreComentario(i),
                          .pestania = i < primeraDelPie ? kEncabezamiento : kPie});
    m_campos = std::make_unique<Campos::Tabla>(this, std::move(campos), SSTab1);
    auto *todo = new QVBoxLayout(this);
    todo->addLayout(m_campos->Disposicion());
    todo->addWidget(SSTab1);
    // Enter moves between the lines; only a click or Alt+A accepts.
    QPushButton *aceptar = BotonAceptar(*todo);
    setMinimumWidth(560);
    connect(aceptar, &QPushButton::clicked, this, &MODComentarioTessolin::Acepto);
    // Moving across the two groups of lines brings the other tab forward.
    RutinasGenerales::PestaniasSiguenAlFoco(*SSTab1);
    RutinasGenerales::InicializoFormulario(this);
    // After the preparation, which formats the fields anew.
    for (int i = 0; i < m_lineas; ++i)
        m_campos->setValor(NombreComentario(i),
                           RutinasGenerales::ParametrosTexto[std::size_t(i)].trimmed());
}

MODComentarioTessolin::~MODComentarioTessolin() = default;

void MODComentarioTessolin::Acepto()
{
    for (int i = 0; i < m_lineas; ++i)
        RutinasGenerales::ParametrosTexto[std::size_t(i)] =
            m_campos->Control<QLineEdit>(NombreComentario(i))->text();
    accept();
}
