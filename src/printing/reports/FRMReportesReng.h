#pragma once

#include "RutinasGeneralesFormularios.h"

#include <QDialog>

#include <memory>

class QListWidget;
class QPushButton;
class QTabWidget;
namespace Campos {
class Tabla;
}

// "Reportes - Renglones": the lines of one user report, and the accounts of each line. The
// report's code comes in RespuestaConsulta, as the head editor leaves it.
class FRMReportesReng final : public QDialog, public VentanaConEnter
{
    Q_OBJECT

public:
    explicit FRMReportesReng(QWidget *padre = nullptr);
    ~FRMReportesReng() override;

    QListWidget *LSTDatos() const { return m_lista; }
    QTabWidget *SSIndexTab1() const { return m_pestanias; }
    Campos::Tabla &CamposRenglon() const { return *m_campos; }
    QString Codigo() const { return m_codigo; }

    void CargaRenglones();
    // Whether the account typed is a valid one; a range or reference opens the sum field.
    bool ValidaCuenta();
    void Aceptar();
    void Eliminar();
    void Copiar();
    void GeneroCuentas();

    // Enter checks the account (staying on it when refused), leaves the months and the sum for
    // "&Aceptar", and on the list goes into the current tab's fields.
    EfectoEnter AlEnter(QWidget *control) override;

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    void elijo(int fila);
    void cambioPestania(int pestania);
    void limpioCampos();
    void habilitoSegunCuenta(bool referencia);
    QString leida(const QString &clave) const;
    int grupoTipeado() const;

    QString m_codigo;
    int m_grupo = 0; // the line whose accounts the second tab shows
    int m_posicionRenglones = 0;
    QListWidget *m_lista;
    QTabWidget *m_pestanias;
    std::unique_ptr<Campos::Tabla> m_campos;
    QPushButton *m_copiar = nullptr;
    QPushButton *m_generar = nullptr;
};
