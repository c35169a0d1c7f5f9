#pragma once

#include "DeclaracionControles.h"
#include "FichasMaestro.h"
#include "FilasHijas.h"

#include <QWidget>

// "Relación Usuario/Departamento": the departments, and within each the sectors, that every
// user may request purchases for.
class FRMRelacionUsuarioDepartamentos final : public VentanaFichas
{
    Q_OBJECT

public:
    explicit FRMRelacionUsuarioDepartamentos(QWidget *parent = nullptr);
    ~FRMRelacionUsuarioDepartamentos() override;

    // "N" new, "M" modify, "E" delete, "V" view the grid's current relation.
    void Procesar(const QString &modo);
    void Continuar();
    void Aceptar();
    void Cancelar();

    QComboBox *COMUsuario() const { return m_usuario; }
    ComboMultiColumna *COMDepartamento() const { return m_departamento; }
    ListaDeSeleccion *LSTSectores() const { return m_sectores; }
    QPushButton *CMDAceptar() const { return m_aceptar; }

protected:
    bool eventFilter(QObject *objeto, QEvent *evento) override;

private:
    // The user and department of the grid's current row; empty when there is none.
    QPair<QString, QString> actual() const;
    QString usuarioElegido() const;
    QString departamentoElegido() const;
    void muestro(const QString &usuario, const QString &departamento);
    void vuelvoAGrilla();

    QString m_modo;
    // The sectors of the relation shown, as read: the save writes what the user changed.
    FilasHijas m_leidas;
    QComboBox *m_usuario;
    ComboMultiColumna *m_departamento;
    QPushButton *m_continuar;
    ListaDeSeleccion *m_sectores;
    QPushButton *m_aceptar;
    QPushButton *m_cancelar;
};
