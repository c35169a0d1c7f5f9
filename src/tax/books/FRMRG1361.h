#pragma once

#include "VentanaCorrida.h"

#include <QObject>

#include <memory>

class QLabel;
class QProgressBar;
namespace Campos {
class Tabla;
} // namespace Campos

// "R.G. 1361/02 A.F.I.P.": the tax authority's book files of a month, the sales side, the
// purchase side or both, of one branch or all, into a folder kept for the next run.
class FRMRG1361 final : public VentanaCorrida
{
    Q_OBJECT
public:
    explicit FRMRG1361(QWidget *padre = nullptr);
    ~FRMRG1361() override;

    Campos::Tabla &Campos() const { return *m_campos; }
    void Acepto();

private:
    std::unique_ptr<Campos::Tabla> m_campos;
    QLabel *m_proceso;
    QProgressBar *m_avance;
};
