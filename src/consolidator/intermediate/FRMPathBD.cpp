/*
 * Lets the user choose the folder of the intermediate database and opens it there. The dialog only
 * leaves a folder in m_elegida; AbroBaseTemporaria shows it, reads that folder and passes it to
 * AbroBaseTemporariaEn. It returns nothing, so whether the database opened is seen in the state of
 * ConexionTemporaria.
 */
#include "FRMPathBD.h"

#include "BaseTemporaria.h"
#include "Botonera.h"
#include "ConexionesConsolidador.h"
#include "EmpresaActual.h"
#include "ListasDeArchivos.h"
#include "RutinasGeneralesFormularios.h"

#include <QComboBox>
#include <QGroupBox>
#include <QListView>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace Consolidador {

FRMPathBD::FRMPathBD(const QString &inicial, QWidget *padre)
    : QDialog(padre), Drive1(new QComboBox), Dir1(new QTreeView), FILCopia(new QListView),
      CMDAceptar(new QPushButton(QStringLiteral("&Aceptar"))),
      CMDCancelar(new QPushButton(QStringLiteral("&Cancelar")))
{
    setObjectName(QStringLiteral("FRMPathBD"));
    setWindowTitle(QStringLiteral("Directorio Base de Datos temporaria"));
    Drive1->setObjectName(QStringLiteral("Drive1"));
    Dir1->setObjectName(QStringLiteral("Dir1"));
    FILCopia->setObjectName(QStringLiteral("FILCopia"));
    auto *todo = new QVBoxLayout(this);
    todo->addWidget(ListasDeArchivos::Marco(*Drive1, *Dir1, *FILCopia), 1);
    todo->addLayout(Botonera(CMDAceptar, CMDCancelar));
    RutinasGenerales::InicializoFormulario(this);
    m_listas =
        new ListasDeArchivos(*this, *Drive1, *Dir1, *FILCopia, {QStringLiteral("*.mdb")}, inicial);
    connect(CMDAceptar, &QPushButton::clicked, this, [this] {
        m_elegida = m_listas->Carpeta().trimmed();
        // An empty folder stays empty instead of becoming "/", because AbroBaseTemporaria takes an
        // empty text as no choice.
        if (!m_elegida.isEmpty() && !m_elegida.endsWith(QLatin1Char('/')))
            m_elegida += QLatin1Char('/');
        accept();
    });
    connect(CMDCancelar, &QPushButton::clicked, this, [this] {
        m_elegida.clear();
        reject();
    });
}

void AbroBaseTemporaria(const QString &modo, QWidget *padre)
{
    if (ConexionTemporaria->State())
        return;
    QString elegida;
    {
        // Starts from the folder used last, or the company's when there is none yet. The choice is
        // copied out because `ventana` ends with this block, before any message of the opening.
        FRMPathBD ventana(
            DirectorioTemporaria.isEmpty() ? DirectorioEmpresaActual : DirectorioTemporaria, padre);
        ventana.exec();
        elegida = ventana.Elegida();
    }
    if (!elegida.isEmpty())
        AbroBaseTemporariaEn(modo, elegida);
}

} // namespace Consolidador
